/*
 * Lays out and paints a report chart. It draws a title, then horizontal bars of each activity's
 * time (with hatched rounded bars beside them when the chart shows rounded times), then vertical
 * bars of the time per day, week or month stacked by activity, with period labels and a legend.
 * Paint draws it all as one column at a given width and can collect the bars' hotspots. PageCount
 * and PaintPage draw it on paper at kChartPaperWidth scaled to the page, with the activities split
 * over pages and the over-time chart on a page of its own after them. The height functions repeat
 * the painting's steps so heights are known without painting, and PaintLegend only measures when
 * given no painter.
 */
#include "forms/ReportChartDrawing.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "platform/TDateTime.h"
#include "platform/TimeText.h"

namespace {

// This is the space, in drawing units, between blocks, labels and bars.
constexpr qreal kGap = 8;

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString DateText(int32_t day)
{
    return FromStd(DateToStr(day));
}

QString MonthName(int month, QLocale::FormatType format)
{
    // Month names are English whatever the system locale is.
    return QLocale(QLocale::English).monthName(month, format);
}

// A step for the axis that gives at most about `most` steps up to `largest`: a quarter or half hour for short
// times, 1, 2 or 5 hours, and from ten hours on 1, 2, 2.5 or 5 times a power of ten, so that the longest bar fills
// most of the axis.
double AxisStep(double largest, int most)
{
    // For example, 7 hours with at most 6 steps needs a step of at least 1.17 and gets 2. 130
    // hours with at most 4 steps needs 32.5 and gets 50. A most below 1 counts as 1, and a largest
    // of zero gives 0.25.
    const double least = largest / std::max(1, most);
    for (const double step : {0.25, 0.5, 1.0, 2.0, 5.0})
        if (step >= least)
            return step;
    // Powers of ten grow until one of their multiples reaches least.
    for (double power = 10;; power *= 10)
        for (const double step : {1.0, 2.0, 2.5, 5.0})
            if (step * power >= least)
                return step * power;
}

QString HoursText(double hours, double step)
{
    // Whole-hour steps are labelled in whole hours. Shorter steps use the time format, which takes
    // days, hence the division by 24.
    if (step >= 1)
        return ReportChartText::tr("%1 h").arg(std::llround(hours));
    return FromStd(ChartTimeText(hours / 24));
}

// The axis of a bar chart in hours: where its steps are and how far it reaches.
struct HoursAxis
{
    double step = 1;
    double top = 1;
    HoursAxis(double largestHours, int most)
    {
        step = AxisStep(largestHours, most);
        // The top is the smallest whole number of steps that holds the largest time, and at least
        // one step. The 1e-9 keeps an exact multiple from being pushed up a step by rounding. For
        // example, 7 hours at step 2 tops at 8, and 8 hours also tops at 8.
        top = std::max(step, std::ceil(largestHours / step - 1e-9) * step);
    }
};

// The rounded bars are hatched, so that they differ from the actual ones by more than their colour.
QBrush RoundedBrush(const QColor& colour)
{
    return QBrush(colour, Qt::BDiagPattern);
}

} // namespace

QFont ChartPaperFont()
{
    QFont font;
    // The size is fixed at 12 pixels, whatever the default font's size.
    font.setPixelSize(12);
    return font;
}

ReportChartDrawing::ReportChartDrawing(const ReportChartData& chart, const QFont& font, const ChartInk& ink)
    : chart_(chart), font_(font), boldFont_(font), ink_(ink)
{
    // The bold copy is used for the title and the headings.
    boldFont_.setBold(true);
}

QString ReportChartDrawing::PeriodText(const ReportChartData& chart, std::size_t period)
{
    const ChartPeriod& days = chart.periods[period];
    switch (chart.periodLength) {
    case ChartPeriodLength::Day:
        return DateText(days.first);
    case ChartPeriodLength::Week:
        return ReportChartText::tr("%1 to %2").arg(DateText(days.first), DateText(days.last));
    case ChartPeriodLength::Month: {
        const DateParts date = DecodeDate(days.first);
        // A month period is named by its first day's month and year.
        return QStringLiteral("%1 %2").arg(MonthName(date.month, QLocale::LongFormat)).arg(date.year);
    }
    }
    return {};
}

QString ReportChartDrawing::RangeText(const ReportChartData& chart)
{
    return ReportChartText::tr("%1 to %2").arg(DateText(chart.firstDay), DateText(chart.lastDay));
}

QString ReportChartDrawing::NoTimeText(const ReportChartData& chart)
{
    return ReportChartText::tr("No time recorded from %1").arg(RangeText(chart));
}

qreal ReportChartDrawing::LineHeight() const
{
    return QFontMetricsF(font_).height();
}

qreal ReportChartDrawing::ActivityRowHeight() const
{
    // Two bars per row, each one line tall and placed 0.25 and 1.3 lines down, need 2.6 lines; a
    // single bar needs 1.5.
    return LineHeight() * (chart_.showsRounded ? 2.6 : 1.5);
}

qreal ReportChartDrawing::TitleHeight() const
{
    return LineHeight() * 2;
}

qreal ReportChartDrawing::HeadingHeight() const
{
    return LineHeight() * 1.8;
}

qreal ReportChartDrawing::AxisHeight() const
{
    return LineHeight() * 1.6;
}

qreal ReportChartDrawing::Height(qreal width) const
{
    // These sums must match what Paint draws. The empty chart is the title plus PaintNoTime's
    // three lines.
    if (chart_.Empty())
        return TitleHeight() + LineHeight() * 3;
    // Two gaps separate the activities' axis from the over-time chart, as in Paint.
    return TitleHeight() + HeadingHeight() + ActivityRowHeight() * static_cast<qreal>(chart_.activities.size()) +
           AxisHeight() + kGap * 2 + OverTimeHeight(width);
}

qreal ReportChartDrawing::OverTimeHeight(qreal width) const
{
    // The plot ends 14 lines below the heading and the legend starts 2.6 lines below that.
    // PaintLegend, given no painter, only measures how tall the legend wraps at this width.
    return HeadingHeight() + LineHeight() * 14 + LineHeight() * 2.6 + PaintLegend(nullptr, 0, width) + kGap;
}

void ReportChartDrawing::Paint(QPainter& painter, qreal width, std::vector<ChartHotspot>* hotspots) const
{
    painter.save();
    // Antialiasing is off so rectangles and lines are drawn without blended edges. Save and
    // restore leave the caller's painter as it was.
    painter.setRenderHint(QPainter::Antialiasing, false);
    qreal top = PaintTitle(painter, 0, width);
    if (chart_.Empty()) {
        PaintNoTime(painter, top, width);
    } else {
        // On screen all activities are painted in one block.
        top = PaintActivities(painter, top, width, 0, chart_.activities.size(), hotspots) + kGap * 2;
        PaintOverTime(painter, top, width, hotspots);
    }
    painter.restore();
}

std::size_t ReportChartDrawing::ActivitiesPerPage(qreal height) const
{
    // This counts the rows that fit below the title, heading and axis, with at least one even if
    // none fits. For example, a height of 800 with lines of 15 leaves 800 − 30 − 27 − 24 = 719,
    // which holds 18 rows of 39.
    const qreal room = height - TitleHeight() - HeadingHeight() - AxisHeight();
    return static_cast<std::size_t>(std::max(1.0, std::floor(room / ActivityRowHeight())));
}

int ReportChartDrawing::PageCount(const QSizeF& page) const
{
    if (chart_.Empty())
        return 1;
    // This is the page's height in drawing units, since the page is scaled so that
    // kChartPaperWidth fills its width.
    const qreal height = page.height() * kChartPaperWidth / page.width();
    const std::size_t perPage = ActivitiesPerPage(height);
    // The count is the pages of activities, rounded up, plus one for the over-time chart. For
    // example, 40 activities at 18 per page give 3 + 1 = 4 pages. An empty chart has one page with
    // the no-time text.
    return static_cast<int>((chart_.activities.size() + perPage - 1) / perPage) + 1;
}

void ReportChartDrawing::PaintPage(QPainter& painter, int index, const QSizeF& page) const
{
    const qreal scale = page.width() / kChartPaperWidth;
    const qreal height = page.height() / scale;
    painter.save();
    painter.scale(scale, scale);
    // Every page starts with the title.
    qreal top = PaintTitle(painter, 0, kChartPaperWidth);
    if (chart_.Empty()) {
        PaintNoTime(painter, top, kChartPaperWidth);
    } else {
        const std::size_t perPage = ActivitiesPerPage(height);
        // Page indexes count from zero. An index past the last activity page paints the over-time
        // chart.
        const std::size_t from = static_cast<std::size_t>(index) * perPage;
        if (from < chart_.activities.size())
            PaintActivities(painter, top, kChartPaperWidth, from, std::min(from + perPage, chart_.activities.size()),
                            nullptr);
        else
            PaintOverTime(painter, top, kChartPaperWidth, nullptr);
    }
    painter.restore();
}

qreal ReportChartDrawing::PaintTitle(QPainter& painter, qreal top, qreal width) const
{
    painter.setFont(boldFont_);
    painter.setPen(ink_.text);
    painter.drawText(QRectF(0, top, width, LineHeight() * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                     ReportChartText::tr("Time from %1").arg(RangeText(chart_)));
    return top + TitleHeight();
}

qreal ReportChartDrawing::PaintNoTime(QPainter& painter, qreal top, qreal width) const
{
    painter.setFont(font_);
    painter.setPen(ink_.text);
    const QRectF place(0, top, width, LineHeight() * 3);
    painter.drawText(place, Qt::AlignCenter, NoTimeText(chart_));
    return place.bottom();
}

qreal ReportChartDrawing::PaintActivities(QPainter& painter, qreal top, qreal width, std::size_t from, std::size_t to,
                                          std::vector<ChartHotspot>* hotspots) const
{
    const QFontMetricsF metrics(font_);
    const qreal line = LineHeight();

    painter.setFont(boldFont_);
    painter.setPen(ink_.text);
    painter.drawText(QRectF(0, top, width, line * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                     ReportChartText::tr("Time per activity"));
    if (chart_.showsRounded) {
        // The key of the two bars, at the heading's right.
        painter.setFont(font_);
        const QString actual = ReportChartText::tr("actual");
        const QString rounded = ReportChartText::tr("rounded");
        const qreal swatch = line * 0.7;
        qreal x =
            width - metrics.horizontalAdvance(actual) - metrics.horizontalAdvance(rounded) - swatch * 2 - kGap * 3;
        const qreal y = top + (line * 1.4 - swatch) / 2;
        painter.fillRect(QRectF(x, y, swatch, swatch), ink_.text);
        x += swatch + kGap / 2;
        // Text is placed by its baseline so that it sits near the middle of the heading's 1.4
        // lines.
        painter.drawText(QPointF(x, top + line * 1.4 / 2 + metrics.ascent() / 2 - 1), actual);
        x += metrics.horizontalAdvance(actual) + kGap * 1.5;
        painter.setPen(ink_.text);
        // The hatched swatch matches the rounded bars.
        painter.setBrush(RoundedBrush(ink_.text));
        painter.drawRect(QRectF(x, y, swatch, swatch));
        painter.setBrush(Qt::NoBrush);
        x += swatch + kGap / 2;
        painter.drawText(QPointF(x, top + line * 1.4 / 2 + metrics.ascent() / 2 - 1), rounded);
    }
    top += HeadingHeight();

    // Labels at the left, up to two fifths of the width; the times right of their bars.
    qreal labelWidth = 0;
    for (std::size_t index = from; index < to; ++index)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(TextOfBytes(chart_.activities[index].description)));
    // The label width is the widest label on this page plus a gap, cut to two fifths of the width;
    // longer labels are elided.
    labelWidth = std::min(labelWidth + kGap, width * 0.4);
    // This leaves room right of the bars for a time as wide as "0000:00" plus a gap.
    const qreal valueWidth = metrics.horizontalAdvance(QStringLiteral("0000:00")) + kGap;
    const qreal left = labelWidth + kGap;
    // The bars get at least 10 units even when labels and values leave less.
    const qreal right = std::max(left + 10, width - valueWidth);

    // One scale for all pages: the longest bar of all activities.
    double longest = 0;
    for (const ChartActivity& activity : chart_.activities)
        longest = std::max({longest, activity.actual * 24, activity.rounded * 24});
    const qreal tickWidth = metrics.horizontalAdvance(QStringLiteral("0000 h")) + kGap;
    // There are as many steps as tick labels of "0000 h" fit across the bars, but at least 2.
    const HoursAxis axis(longest, std::max(2, static_cast<int>((right - left) / tickWidth)));
    // This maps hours to x so that axis.top reaches the right end.
    const auto xOf = [&](double hours) { return left + (right - left) * hours / axis.top; };

    const qreal rowHeight = ActivityRowHeight();
    const qreal rowsBottom = top + rowHeight * static_cast<qreal>(to - from);
    painter.setFont(font_);
    // Half a step of slack lets the last tick at axis.top through despite steps being added in
    // floating point.
    for (double tick = 0; tick <= axis.top + axis.step / 2; tick += axis.step) {
        const qreal x = xOf(tick);
        painter.setPen(ink_.grid);
        painter.drawLine(QPointF(x, top), QPointF(x, rowsBottom));
        painter.setPen(ink_.text);
        painter.drawText(QRectF(x - tickWidth / 2, rowsBottom, tickWidth, AxisHeight()), Qt::AlignCenter,
                         HoursText(tick, axis.step));
    }

    const QString range = RangeText(chart_);
    const qreal barHeight = line;
    for (std::size_t index = from; index < to; ++index) {
        const ChartActivity& activity = chart_.activities[index];
        const qreal rowTop = top + rowHeight * static_cast<qreal>(index - from);
        const QString description = TextOfBytes(activity.description);
        painter.setPen(ink_.text);
        painter.drawText(QRectF(0, rowTop, labelWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(description, Qt::ElideRight, labelWidth));
        const QColor colour = ChartSeriesColour(activity.series);
        const auto bar = [&](qreal barTop, double time, bool rounded) {
            // Each bar is at least one unit wide, so a zero time still shows and can be hovered.
            const QRectF rect(left, barTop, std::max<qreal>(1, xOf(time * 24) - left), barHeight);
            if (rounded) {
                painter.setPen(QPen(colour, 1));
                painter.setBrush(RoundedBrush(colour));
                painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
                painter.setBrush(Qt::NoBrush);
            } else {
                painter.fillRect(rect, colour);
            }
            const QString timeText = FromStd(ChartTimeText(time));
            painter.setPen(ink_.text);
            painter.drawText(QRectF(rect.right() + kGap / 2, barTop, valueWidth, barHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, timeText);
            // The tooltip lists the activity, the range and the time, plus the word rounded for a
            // rounded bar.
            if (hotspots)
                hotspots->push_back({rect, QStringLiteral("%1\n%2\n%3%4")
                                               .arg(description, range, timeText,
                                                    rounded ? ReportChartText::tr(" rounded") : QString())});
        };
        if (chart_.showsRounded) {
            bar(rowTop + line * 0.25, activity.actual, false);
            bar(rowTop + line * 1.3, activity.rounded, true);
        } else {
            bar(rowTop + line * 0.25, activity.actual, false);
        }
    }
    // Returns the bottom of the axis labels, where the next block may start.
    return rowsBottom + AxisHeight();
}

qreal ReportChartDrawing::PaintOverTime(QPainter& painter, qreal top, qreal width,
                                        std::vector<ChartHotspot>* hotspots) const
{
    const QFontMetricsF metrics(font_);
    const qreal line = LineHeight();
    static const char* const kHeadings[] = {QT_TRANSLATE_NOOP("ReportChart", "Time per day"),
                                            QT_TRANSLATE_NOOP("ReportChart", "Time per week"),
                                            QT_TRANSLATE_NOOP("ReportChart", "Time per month")};
    painter.setFont(boldFont_);
    painter.setPen(ink_.text);
    // The headings are indexed by ChartPeriodLength's value as an int, so they must stay in the
    // order of its values.
    painter.drawText(QRectF(0, top, width, line * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                     ReportChartText::tr(kHeadings[static_cast<int>(chart_.periodLength)]));
    top += HeadingHeight();

    const qreal axisWidth = metrics.horizontalAdvance(QStringLiteral("0000 h")) + kGap;
    const qreal left = axisWidth;
    const qreal right = width - 2;
    const qreal plotTop = top + line * 0.5;
    // The plot runs from half a line to 14 lines below the heading, which OverTimeHeight counts
    // on.
    const qreal plotBottom = top + line * 14;
    // The axis aims at about six steps up to the longest period's total hours.
    const HoursAxis axis(chart_.LongestPeriod() * 24, 6);
    const auto yOf = [&](double hours) { return plotBottom - (plotBottom - plotTop) * hours / axis.top; };

    painter.setFont(font_);
    for (double tick = 0; tick <= axis.top + axis.step / 2; tick += axis.step) {
        const qreal y = yOf(tick);
        painter.setPen(ink_.grid);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.setPen(ink_.text);
        painter.drawText(QRectF(0, y - line / 2, axisWidth - kGap / 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         HoursText(tick, axis.step));
    }

    const std::size_t count = chart_.periods.size();
    // Each period gets an equal slot; with no periods, one slot keeps the division from being by
    // zero.
    const qreal slot = (right - left) / static_cast<qreal>(std::max<std::size_t>(1, count));
    // Bars take three quarters of their slot, centred, and are at least one unit wide.
    const qreal barWidth = std::max<qreal>(1, slot * 0.75);
    const std::size_t seriesCount = chart_.series.size();
    for (std::size_t period = 0; period < count; ++period) {
        const qreal x = left + slot * static_cast<qreal>(period) + (slot - barWidth) / 2;
        // below holds the hours already stacked; each series' segment goes on top of it, from the
        // baseline up.
        double below = 0;
        QString periodText;
        if (hotspots)
            periodText = PeriodText(chart_, period);
        for (std::size_t series = 0; series < seriesCount; ++series) {
            const double hours = chart_.Time(period, series) * 24;
            // Series with no time in this period add no segment and no hotspot.
            if (hours <= 0)
                continue;
            const QRectF segment(QPointF(x, yOf(below + hours)), QPointF(x + barWidth, yOf(below)));
            painter.fillRect(segment, ChartSeriesColour(series));
            // A line of the background between two activities, so that neighbours of like colour part.
            if (below > 0 && segment.height() > 3) {
                painter.setPen(ink_.background);
                painter.drawLine(QPointF(segment.left(), segment.bottom()), QPointF(segment.right(), segment.bottom()));
            }
            below += hours;
            if (hotspots)
                hotspots->push_back({segment, QStringLiteral("%1\n%2\n%3")
                                                  .arg(TextOfBytes(chart_.series[series]), periodText,
                                                       FromStd(ChartTimeText(hours / 24)))});
        }
    }
    painter.setPen(ink_.text);
    painter.drawLine(QPointF(left, plotBottom), QPointF(right, plotBottom));

    // The periods' names under their bars, as many as have room, with the month or year below where it changes.
    const auto shortLabel = [this](std::size_t period) -> std::pair<QString, QString> {
        const DateParts date = DecodeDate(chart_.periods[period].first);
        const QString month = MonthName(date.month, QLocale::ShortFormat);
        // The first value goes under the bar and the second on the line below. The month shows
        // under day 1 and the first period. The year shows under the first week and under a week
        // starting in January's first seven days.
        switch (chart_.periodLength) {
        case ChartPeriodLength::Day:
            return {QString::number(date.day), date.day == 1 || period == 0 ? month : QString()};
        case ChartPeriodLength::Week:
            return {QStringLiteral("%1 %2").arg(date.day).arg(month),
                    period == 0 || (date.month == 1 && date.day <= 7) ? QString::number(date.year) : QString()};
        case ChartPeriodLength::Month:
            return {month, period == 0 || date.month == 1 ? QString::number(date.year) : QString()};
        }
        return {};
    };
    qreal widest = 0;
    for (std::size_t period = 0; period < count; ++period)
        widest = std::max(widest, metrics.horizontalAdvance(shortLabel(period).first));
    // Every nth period is labelled so that labels do not overlap. With slots of 10 and a widest
    // label of 25, ceil(29 / 10) labels every third.
    std::size_t every = static_cast<std::size_t>(std::ceil((widest + kGap / 2) / slot));
    bool yearsOnly = false;
    if (chart_.periodLength == ChartPeriodLength::Month && every > 1) {
        // Months in steps that divide a year, or the years alone.
        every = every <= 2 ? 2 : every <= 3 ? 3 : every <= 6 ? 6 : 12;
        yearsOnly = every == 12;
    }
    const qreal labelTop = plotBottom + 2;
    qreal lastSecondEnd = -1e9;
    for (std::size_t period = 0; period < count; ++period) {
        const DateParts date = DecodeDate(chart_.periods[period].first);
        const bool labelled = chart_.periodLength == ChartPeriodLength::Month
                                  ? (date.month - 1) % static_cast<int>(every) == 0
                                  : period % every == 0;
        const auto [first, second] = shortLabel(period);
        const qreal centre = left + slot * (static_cast<qreal>(period) + 0.5);
        if (labelled && !yearsOnly)
            painter.drawText(QRectF(centre - slot * every / 2, labelTop, slot * every, line), Qt::AlignCenter, first);
        const QString below =
            yearsOnly ? (date.month == 1 || period == 0 ? QString::number(date.year) : QString()) : second;
        if (!below.isEmpty()) {
            const qreal textWidth = metrics.horizontalAdvance(below);
            const qreal x = std::max(left, centre - textWidth / 2);
            // Second-line text is kept right of the plot's left edge and is skipped when it would
            // start within a gap of the previous one.
            if (x > lastSecondEnd + kGap) {
                painter.drawText(QPointF(x, labelTop + line * (yearsOnly ? 0 : 1) + metrics.ascent()), below);
                lastSecondEnd = x + textWidth;
            }
        }
    }

    return PaintLegend(&painter, plotBottom + line * 2.6, width);
}

qreal ReportChartDrawing::PaintLegend(QPainter* painter, qreal top, qreal width) const
{
    const QFontMetricsF metrics(font_);
    const qreal line = LineHeight();
    const qreal swatch = line * 0.75;
    // Names are elided to at most half the width less a swatch and three gaps, but never under 60.
    const qreal most = std::max<qreal>(60, width / 2 - swatch - kGap * 3);
    qreal x = 0;
    qreal y = top;
    // With no painter only the wrap is worked out, for OverTimeHeight.
    if (painter)
        painter->setFont(font_);
    for (std::size_t series = 0; series < chart_.series.size(); ++series) {
        const QString name = metrics.elidedText(TextOfBytes(chart_.series[series]), Qt::ElideRight, most);
        const qreal itemWidth = swatch + kGap / 2 + metrics.horizontalAdvance(name) + kGap * 2;
        // An item moves to a new line when it would pass the right edge, except the first item on
        // a line, which stays even if it is too wide.
        if (x > 0 && x + itemWidth > width) {
            x = 0;
            y += line * 1.3;
        }
        if (painter) {
            painter->fillRect(QRectF(x, y + (line - swatch) / 2, swatch, swatch), ChartSeriesColour(series));
            painter->setPen(ink_.text);
            painter->drawText(QPointF(x + swatch + kGap / 2, y + metrics.ascent()), name);
        }
        x += itemWidth;
    }
    // Returns the legend's bottom, allowing 1.3 lines for each row used.
    return y + line * 1.3;
}
