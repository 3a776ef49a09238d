/*
 * Shows a ReportChartData through ReportChartDrawing inside an 8-pixel margin. The drawing is
 * built afresh from the widget's font and palette whenever it is needed, and the widget's minimum
 * height follows the drawing's height at the inner width. Painting records each bar's rectangle
 * and tooltip text as hotspots, cached together with the width they were laid out at. A change of
 * chart, size, font or palette drops that cache, and tooltips lay the drawing out again off screen
 * when the cache is stale.
 */
#include "forms/ReportChartCanvas.h"
#include "forms/TextContexts.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QToolTip>
#include <cmath>

ReportChartCanvas::ReportChartCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbChart"));
    setAccessibleName(ReportChartText::tr("Chart"));
    // Every paint fills its whole rectangle with the background first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ReportChartDrawing ReportChartCanvas::Drawing() const
{
    return ReportChartDrawing(*chart_, font(), ScreenChartInk(palette()));
}

void ReportChartCanvas::SetChart(const ReportChartData* chart)
{
    chart_ = chart;
    // The old hotspots belong to the old chart. A width of -1 matches no real width, so the next
    // lookup lays them out anew.
    hotspots_.clear();
    hotspotsWidth_ = -1;
    if (chart_ && chart_->Empty())
        setAccessibleDescription(ReportChartDrawing::NoTimeText(*chart_));
    else if (chart_)
        setAccessibleDescription(
            ReportChartText::tr("Bars of the time per activity, and per %1 stacked by activity, from %2. The table "
                                "below lists their values.")
                .arg(chart_->periodLength == ChartPeriodLength::Day    ? ReportChartText::tr("day")
                     : chart_->periodLength == ChartPeriodLength::Week ? ReportChartText::tr("week")
                                                                       : ReportChartText::tr("month"),
                     ReportChartDrawing::RangeText(*chart_)));
    else
        setAccessibleDescription(QString());
    FitHeight();
    update();
}

void ReportChartCanvas::FitHeight()
{
    // The height is the drawing's height at the width inside the margins, rounded up, plus both
    // margins. With no chart it may shrink to zero. For example, a canvas 416 pixels wide lays out
    // at 400.
    const int height = chart_ ? static_cast<int>(std::ceil(Drawing().Height(width() - kMargin * 2))) + kMargin * 2 : 0;
    setMinimumHeight(height);
}

void ReportChartCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bars' places depend on the width, so the cache is dropped and the height is fitted to
    // the new width.
    hotspotsWidth_ = -1;
    FitHeight();
}

void ReportChartCanvas::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Both of these change the text sizes or the colours that layout and painting use.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        hotspotsWidth_ = -1;
        FitHeight();
        update();
    }
}

void ReportChartCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const ChartInk ink = ScreenChartInk(palette());
    // The background is filled before the nullptr check, so a canvas with no chart still shows it.
    painter.fillRect(event->rect(), ink.background);
    if (!chart_)
        return;
    // The drawing works from its own origin; the margin is added here and taken off again in
    // ToolTipAt.
    painter.translate(kMargin, kMargin);
    hotspots_.clear();
    // Painting also refills the hotspots, so tooltips reuse this layout until the width changes.
    Drawing().Paint(painter, width() - kMargin * 2, &hotspots_);
    hotspotsWidth_ = width();
}

const std::vector<ChartHotspot>& ReportChartCanvas::Hotspots() const
{
    if (hotspotsWidth_ != width() && chart_) {
        // Not painted at this width yet: lay the drawing out without showing it.
        QPicture picture;
        QPainter painter(&picture);
        hotspots_.clear();
        Drawing().Paint(painter, width() - kMargin * 2, &hotspots_);
        hotspotsWidth_ = width();
    }
    return hotspots_;
}

QString ReportChartCanvas::ToolTipAt(const QPoint& pos) const
{
    const QPointF inDrawing = QPointF(pos) - QPointF(kMargin, kMargin);
    // Each hotspot is grown by half a pixel on every side, so a bar one pixel wide can still be
    // hit. The first hotspot that holds the point gives the text.
    for (const ChartHotspot& hotspot : Hotspots())
        if (hotspot.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inDrawing))
            return hotspot.text;
    return {};
}

bool ReportChartCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        // With no bar under the pointer, any shown tooltip is hidden; the event still counts as
        // handled.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}
