/*
 * Sums a report's rows into what the chart draws. This covers the range's periods, one activity
 * per distinct description with its actual and rounded times over all its rows, and each period's
 * actual time stacked by series. MakeReportChartData maps the table's description numbers to
 * activities, then makes one pass over the rows, using PeriodFinder to place each day in a period.
 * It then ranks the activities and folds every one beyond kChartColourCount into a last "Other"
 * series. PeriodsOf and PeriodFinder must agree on where periods begin: both use WeekBeginning
 * with the chart's first weekday, and calendar months.
 */
#include "report/ReportChartData.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/TDateTime.h"

namespace {

// March 2025 counts as 2025 * 12 + 2; FirstDayOfMonthCount turns such a count back into the first
// day of that month.
int32_t MonthCount(int32_t day)
{
    const DateParts date = DecodeDate(day);
    return date.year * 12 + date.month - 1;
}

int32_t FirstDayOfMonthCount(int32_t monthCount)
{
    return DayNumber(EncodeDate(monthCount / 12, monthCount % 12 + 1, 1));
}

std::vector<ChartPeriod> PeriodsOf(int32_t first, int32_t last, ChartPeriodLength length, Weekday firstDayOfWeek)
{
    std::vector<ChartPeriod> periods;
    // A backwards range has no periods, so the chart has no bars.
    if (first > last)
        return periods;
    int32_t begin = first;
    while (begin <= last) {
        // Only the first period can start partway through a week or month, and only the last is
        // cut short at last. For example, with Monday weeks and first on a Wednesday, the first
        // period runs from Wednesday to Sunday.
        int32_t next = begin + 1;
        if (length == ChartPeriodLength::Week)
            next = WeekBeginning(begin, firstDayOfWeek) + 7;
        else if (length == ChartPeriodLength::Month)
            next = FirstDayOfMonthCount(MonthCount(begin) + 1);
        periods.push_back({begin, std::min(next - 1, last)});
        begin = next;
    }
    return periods;
}

// Finds a day's period; rows come day after day, so the day before is asked for again most of the time.
class PeriodFinder
{
public:
    PeriodFinder(const ReportChartData& chart) : chart_(chart)
    {
        if (!chart.periods.empty()) {
            // weekZero_ is the start of the week that holds firstDay, which may come before it.
            // That way (day - weekZero_) / 7 counts the cut-short first week as period 0, as
            // PeriodsOf does. With firstDay 10 and weekZero_ 8, day 15 gives period 1.
            weekZero_ = WeekBeginning(chart.firstDay, chart.firstDayOfWeek);
            monthZero_ = MonthCount(chart.firstDay);
        }
    }

    std::size_t Of(int32_t day)
    {
        // lastDay_ starts at INT32_MIN, so the first call always works its period out.
        if (day == lastDay_)
            return lastPeriod_;
        lastDay_ = day;
        switch (chart_.periodLength) {
        case ChartPeriodLength::Day:
            // The caller passes only days within the range, so every difference here is zero or
            // more.
            lastPeriod_ = static_cast<std::size_t>(day - chart_.firstDay);
            break;
        case ChartPeriodLength::Week:
            lastPeriod_ = static_cast<std::size_t>((day - weekZero_) / 7);
            break;
        case ChartPeriodLength::Month:
            lastPeriod_ = static_cast<std::size_t>(MonthCount(day) - monthZero_);
            break;
        }
        return lastPeriod_;
    }

private:
    const ReportChartData& chart_;
    int32_t weekZero_ = 0;
    int32_t monthZero_ = 0;
    int32_t lastDay_ = INT32_MIN;
    std::size_t lastPeriod_ = 0;
};

} // namespace

std::string ChartTimeText(double time)
{
    // Negative times count as zero. A time of 0.124 day is 178.56 minutes, which rounds to 179 and
    // is written as "2:59".
    const auto minutes = static_cast<int64_t>(std::llround(std::max(0.0, time) * 24 * 60));
    std::string text = std::to_string(minutes / 60);
    text += ':';
    text += static_cast<char>('0' + minutes % 60 / 10);
    text += static_cast<char>('0' + minutes % 10);
    return text;
}

ChartPeriodLength ChartPeriodLengthOf(int32_t firstDay, int32_t lastDay)
{
    // Counted in 64 bits, so the difference of two far-apart days cannot overflow; a backwards
    // range counts as zero days or fewer and gets day bars.
    const int64_t days = static_cast<int64_t>(lastDay) - firstDay + 1;
    if (days <= kChartMostDays)
        return ChartPeriodLength::Day;
    if (days <= kChartMostWeekDays)
        return ChartPeriodLength::Week;
    return ChartPeriodLength::Month;
}

double ReportChartData::PeriodTotal(std::size_t period) const
{
    double total = 0;
    for (std::size_t index = 0; index < series.size(); ++index)
        total += Time(period, index);
    return total;
}

double ReportChartData::LongestPeriod() const
{
    // Starting at zero, a chart with no periods reports zero as its longest.
    double longest = 0;
    for (std::size_t period = 0; period < periods.size(); ++period)
        longest = std::max(longest, PeriodTotal(period));
    return longest;
}

ReportChartData MakeReportChartData(const ReportRowTable& rows, const ReportOptions& options, Weekday firstDayOfWeek)
{
    ReportChartData chart;
    chart.firstDay = DayNumber(options.startDate);
    chart.lastDay = DayNumber(options.endDate);
    chart.showsRounded = RoundingStepMinutes(options.rounding) > 0;
    chart.periodLength = ChartPeriodLengthOf(chart.firstDay, chart.lastDay);
    chart.firstDayOfWeek = firstDayOfWeek;
    chart.periods = PeriodsOf(chart.firstDay, chart.lastDay, chart.periodLength, firstDayOfWeek);

    // One activity per description text; the table numbers its descriptions, so the texts are compared once each.
    std::vector<std::size_t> activityOfDescription(rows.DescriptionCount());
    std::unordered_map<std::string_view, std::size_t> activityOfText;
    for (uint32_t number = 0; number < rows.DescriptionCount(); ++number) {
        const std::string& text = rows.Description(number);
        // Descriptions with the same text all get the activity index of the first one met. The
        // map's keys view the table's own strings, which outlive this local map.
        const auto [found, added] = activityOfText.try_emplace(text, chart.activities.size());
        if (added)
            chart.activities.push_back({text, 0, 0, 0});
        activityOfDescription[number] = found->second;
    }

    // The times per activity and per period and activity, in one pass over the rows.
    const std::size_t activityCount = chart.activities.size();
    std::vector<double> periodActivityTimes(chart.periods.size() * activityCount, 0.0);
    PeriodFinder periodOf(chart);
    rows.ForEachTime([&](double date, double actual, double rounded, uint32_t description) {
        ChartActivity& activity = chart.activities[activityOfDescription[description]];
        activity.actual += actual;
        activity.rounded += rounded;
        // Time outside the report's range still counts toward the activity's totals, but it goes
        // into no period.
        const auto day = static_cast<int32_t>(date);
        if (day >= chart.firstDay && day <= chart.lastDay)
            periodActivityTimes[periodOf.Of(day) * activityCount + activityOfDescription[description]] += actual;
    });

    // The largest first; equal times in the order of their descriptions, so that the order never depends on the
    // records' order.
    std::vector<std::size_t> order(activityCount);
    for (std::size_t index = 0; index < activityCount; ++index)
        order[index] = index;
    // Indices are sorted rather than the activities themselves, so periodActivityTimes, which is
    // indexed by the unsorted activities, can still be mapped through seriesOfActivity.
    std::sort(order.begin(), order.end(), [&chart](std::size_t a, std::size_t b) {
        const ChartActivity& left = chart.activities[a];
        const ChartActivity& right = chart.activities[b];
        if (left.actual != right.actual)
            return left.actual > right.actual;
        return left.description < right.description;
    });

    chart.hasOther = activityCount > kChartColourCount;
    const std::size_t coloured = std::min(activityCount, kChartColourCount);
    std::vector<std::size_t> seriesOfActivity(activityCount);
    std::vector<ChartActivity> sorted;
    sorted.reserve(activityCount);
    for (std::size_t rank = 0; rank < activityCount; ++rank) {
        ChartActivity activity = std::move(chart.activities[order[rank]]);
        // Ranks from coloured onward all get the series number coloured, which is the "Other"
        // series added after the loop. With 9 activities, ranks 7 and 8 both go to series 7.
        activity.series = std::min(rank, coloured);
        seriesOfActivity[order[rank]] = activity.series;
        if (rank < coloured)
            chart.series.push_back(activity.description);
        chart.totalActual += activity.actual;
        chart.totalRounded += activity.rounded;
        sorted.push_back(std::move(activity));
    }
    chart.activities = std::move(sorted);
    if (chart.hasOther)
        chart.series.emplace_back("Other");

    // Each activity's time per period is added into the column of its series, so "Other" holds the
    // sum of all the activities without a colour.
    chart.periodTimes.assign(chart.periods.size() * chart.series.size(), 0.0);
    for (std::size_t period = 0; period < chart.periods.size(); ++period)
        for (std::size_t activity = 0; activity < activityCount; ++activity)
            chart.periodTimes[period * chart.series.size() + seriesOfActivity[activity]] +=
                periodActivityTimes[period * activityCount + activity];
    return chart;
}
