#pragma once
// The report's chart, painted with a QPainter so that the window, the printer, the PDF file and the SVG and PNG
// files all show one drawing: the time per activity as horizontal bars, largest first (the rounded time beside
// the actual one when the report rounds), then the time per day, week or month as bars stacked by activity, with
// a legend and an axis in hours. A range without time says so instead of drawing empty axes.
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "forms/ReportChartInk.h"
#include "report/ReportChartData.h"

class QPainter;

// A bar's place and what hovering over it tells.
struct ChartHotspot
{
    QRectF rect;
    QString text;
};

class ReportChartDrawing
{
public:
    // The drawing keeps a reference to the chart, which must outlive it.
    ReportChartDrawing(const ReportChartData& chart, const QFont& font, const ChartInk& ink);

    // The whole drawing, laid out to a width: its height, and its painting from the painter's origin.
    qreal Height(qreal width) const;
    void Paint(QPainter& painter, qreal width, std::vector<ChartHotspot>* hotspots = nullptr) const;

    // The drawing cut into pages of a size: the activities' bars over as many pages as they need, then the bars
    // over time on a page of their own.
    int PageCount(const QSizeF& page) const;
    void PaintPage(QPainter& painter, int index, const QSizeF& page) const;

    // Texts the chart shows and the values table repeats.
    static QString PeriodText(const ReportChartData& chart, std::size_t period);
    static QString RangeText(const ReportChartData& chart);
    static QString NoTimeText(const ReportChartData& chart);

private:
    qreal LineHeight() const;
    qreal ActivityRowHeight() const;
    qreal TitleHeight() const;
    qreal HeadingHeight() const;
    qreal AxisHeight() const;
    qreal OverTimeHeight(qreal width) const;
    std::size_t ActivitiesPerPage(qreal height) const;

    qreal PaintTitle(QPainter& painter, qreal top, qreal width) const;
    qreal PaintNoTime(QPainter& painter, qreal top, qreal width) const;
    qreal PaintActivities(QPainter& painter, qreal top, qreal width, std::size_t from, std::size_t to,
                          std::vector<ChartHotspot>* hotspots) const;
    qreal PaintOverTime(QPainter& painter, qreal top, qreal width, std::vector<ChartHotspot>* hotspots) const;
    // Without a painter, only lays the legend out. Returns its bottom.
    qreal PaintLegend(QPainter* painter, qreal top, qreal width) const;

    const ReportChartData& chart_;
    QFont font_;
    QFont boldFont_;
    ChartInk ink_;
};

// The width files and pages are laid out at; a page is scaled to it.
inline constexpr qreal kChartPaperWidth = 720;
// The font files and pages use, sized for that width.
QFont ChartPaperFont();
