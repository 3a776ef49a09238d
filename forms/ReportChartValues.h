#pragma once
// The chart's values as a table, for screen readers and for anyone who wants the numbers: each activity's time over
// the range, then each bar's parts, one row per activity and period.
#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "report/ReportChartData.h"

class ReportChartValues : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        ChartColumn,
        ActivityColumn,
        PeriodColumn,
        TimeColumn,
        RoundedColumn,
        ColumnCount
    };

    explicit ReportChartValues(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the values of this chart, which must outlive the model or be replaced first.
    void SetChart(const ReportChartData* chart);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct PartOfBar
    {
        std::size_t period;
        std::size_t series;
    };
    const ReportChartData* chart_ = nullptr;
    std::vector<PartOfBar> parts_; // the parts with time, period after period
};
