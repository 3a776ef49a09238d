#pragma once
// The report window's chart page: the chart, scrolled when it is taller than the window, over the table of its
// values.
#include <QWidget>
#include <memory>

#include "report/ReportChartData.h"

class QScrollArea;
class QSplitter;
class QTableView;
class ReportChartCanvas;
class ReportChartValues;

class ReportChartPage : public QWidget
{
    Q_OBJECT
public:
    explicit ReportChartPage(QWidget* parent = nullptr);
    ~ReportChartPage() override;

    // Shows this chart in place of the one before; nullptr shows none.
    void ShowChart(std::shared_ptr<const ReportChartData> chart);
    const std::shared_ptr<const ReportChartData>& Chart() const { return chart_; }

    QSplitter* splChart = nullptr;
    QScrollArea* scrlChart = nullptr;
    ReportChartCanvas* pbChart = nullptr;
    QTableView* tblChartValues = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<const ReportChartData> chart_;
    bool sized_ = false;
    ReportChartValues* values_ = nullptr;
};
