#pragma once
// The chart painted in the window, as tall as its width needs, with a tooltip for the bar under the pointer.
#include <QWidget>
#include <vector>

#include "forms/ReportChartDrawing.h"
#include "report/ReportChartData.h"

class ReportChartCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit ReportChartCanvas(QWidget* parent = nullptr);

    // Paints this chart, which must outlive the canvas or be replaced first; nullptr paints nothing.
    void SetChart(const ReportChartData* chart);
    // What hovering at pos shows; empty where there is no bar.
    QString ToolTipAt(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr int kMargin = 8;
    ReportChartDrawing Drawing() const;
    void FitHeight();
    // The bars' places as last painted at the canvas's width.
    const std::vector<ChartHotspot>& Hotspots() const;

    const ReportChartData* chart_ = nullptr;
    mutable std::vector<ChartHotspot> hotspots_;
    mutable int hotspotsWidth_ = -1;
};
