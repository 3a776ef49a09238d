/*
 * Turns the chart into printed pages and into SVG or PNG bytes. Each call builds a
 * ReportChartDrawing with the paper font and black-on-white ink, so every output shows one
 * drawing. The pages hand their area straight to the drawing's paging. The files lay the whole
 * drawing out at kChartPaperWidth, add a white border of kFileMargin on every side, and paint it
 * shifted by that margin. SaveReportChart makes all the bytes before it writes any, so an
 * exception while drawing leaves the file as it was.
 */
#include "forms/ReportChartFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

#include "forms/ReportChartDrawing.h"
#include "platform/DataFile.h"

namespace {

// The white border around the drawing in SVG and PNG files, in drawing units, added on each side:
// a drawing 720 wide becomes 752 wide.
constexpr qreal kFileMargin = 16;

// Views the array's bytes without copying them, so the view is valid only while the array lives
// and is not changed.
std::string_view BytesOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// Building a drawing per call costs little, because it holds only a reference to the chart, two
// fonts and the ink.
int ReportChartPages::PageCount(const QSizeF& area) const
{
    return ReportChartDrawing(chart_, ChartPaperFont(), PaperChartInk()).PageCount(area);
}

void ReportChartPages::PaintPage(QPainter& painter, int index, const QSizeF& area) const
{
    ReportChartDrawing(chart_, ChartPaperFont(), PaperChartInk()).PaintPage(painter, index, area);
}

QByteArray ReportChartSvg(const ReportChartData& chart, const QString& title)
{
    const ReportChartDrawing drawing(chart, ChartPaperFont(), PaperChartInk());
    // The height depends on the width, so the drawing is laid out at the paper width first; a
    // drawing 400 high gives a document of 752 by 432.
    const QSizeF size(kChartPaperWidth + kFileMargin * 2, drawing.Height(kChartPaperWidth) + kFileMargin * 2);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(title);
    svg.setDescription(ReportChartDrawing::RangeText(chart));
    svg.setSize(size.toSize());
    // The view box equals the size, so one SVG unit is one unit of the drawing.
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setResolution(96);
    QPainter painter;
    if (!painter.begin(&svg))
        throw std::runtime_error("The SVG drawing could not be started");
    // This fill comes before the translation, so the margin is white as well.
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.translate(kFileMargin, kFileMargin);
    drawing.Paint(painter, kChartPaperWidth);
    painter.end();
    return bytes;
}

QByteArray ReportChartPng(const ReportChartData& chart, qreal scale)
{
    const ReportChartDrawing drawing(chart, ChartPaperFont(), PaperChartInk());
    const QSizeF size(kChartPaperWidth + kFileMargin * 2, drawing.Height(kChartPaperWidth) + kFileMargin * 2);
    // The size is rounded up so that the last row and column are not cut off: at scale 2, a height
    // of 432.3 gives 864.6, which becomes 865 pixels.
    QImage image(static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale)),
                 QImage::Format_RGB32);
    // A null image means no image could be made at that size.
    if (image.isNull())
        throw std::runtime_error("The chart is too large for a PNG image");
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The scale comes before the translation, so the margin is in drawing units and is scaled
        // along with the drawing.
        painter.scale(scale, scale);
        painter.translate(kFileMargin, kFileMargin);
        drawing.Paint(painter, kChartPaperWidth);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The PNG image could not be made");
    return bytes;
}

void SaveReportChart(const ReportChartData& chart, ChartFileFormat format, const std::string& path)
{
    const QByteArray bytes = format == ChartFileFormat::Svg ? ReportChartSvg(chart, QStringLiteral("Tallymar Report"))
                                                            : ReportChartPng(chart);
    WriteFileAtomically(path, BytesOf(bytes));
}
