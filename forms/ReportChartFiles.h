#pragma once
// The chart on paper and in files: pages that follow the printed report's text, and the whole drawing as an SVG
// or PNG file. All are painted by ReportChartDrawing, in black text on white.
#include <QByteArray>
#include <QString>
#include <string>

#include "forms/ReportPages.h"
#include "report/ReportChartData.h"

enum class ChartFileFormat
{
    Svg,
    Png,
};

// The chart's pages, after the report's text.
class ReportChartPages : public ReportExtraPages
{
public:
    // Keeps a reference to the chart, which must outlive the pages.
    explicit ReportChartPages(const ReportChartData& chart) : chart_(chart) {}
    int PageCount(const QSizeF& area) const override;
    void PaintPage(QPainter& painter, int index, const QSizeF& area) const override;

private:
    const ReportChartData& chart_;
};

// The whole chart as an SVG document titled `title`.
QByteArray ReportChartSvg(const ReportChartData& chart, const QString& title);
// The whole chart as a PNG image, at `scale` pixels per unit of the drawing (which is 720 units wide).
QByteArray ReportChartPng(const ReportChartData& chart, qreal scale = 2);

// Replaces the file at path as a whole, as the data files are: on failure the previous file is untouched and the
// error says why.
void SaveReportChart(const ReportChartData& chart, ChartFileFormat format, const std::string& path);
