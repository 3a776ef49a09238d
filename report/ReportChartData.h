#pragma once
// What the report's chart shows, summed from the rows the text report and the CSV file are made of: each
// activity's time over the whole range, and the time per day, week or month stacked by activity.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Weekdays.h"
#include "report/ReportRowTable.h"
#include "report/ReportRows.h"

// How many activities get a colour of their own in the time-per-period bars; the rest are summed as "Other".
inline constexpr std::size_t kChartColourCount = 7;

enum class ChartPeriodLength
{
    Day,
    Week,
    Month,
};

// Up to this many days the bars are days, up to the second this many weeks, beyond it months.
inline constexpr int32_t kChartMostDays = 62;
inline constexpr int32_t kChartMostWeekDays = 731;

struct ChartActivity
{
    std::string description;
    double actual = 0; // fractions of a day
    double rounded = 0;
    std::size_t series = 0; // its colour: the index of its bars in the stacked periods, "Other" for the rest
};

struct ChartPeriod
{
    int32_t first = 0; // days, both included and kept within the report's range
    int32_t last = 0;
};

struct ReportChartData
{
    int32_t firstDay = 0;
    int32_t lastDay = 0;
    bool showsRounded = false; // a rounding was chosen, so the activities show the rounded time beside the actual
    ChartPeriodLength periodLength = ChartPeriodLength::Day;
    Weekday firstDayOfWeek = Weekday::Monday;

    std::vector<ChartActivity> activities; // the largest actual time first
    std::vector<std::string> series;       // the stacked series: activities with a colour, then "Other" if any
    bool hasOther = false;                 // the last series is "Other"
    std::vector<ChartPeriod> periods;      // in time order; none when the range is backwards
    std::vector<double> periodTimes;       // actual time of each series in each period, period after period

    double totalActual = 0;
    double totalRounded = 0;

    double Time(std::size_t period, std::size_t seriesIndex) const
    {
        return periodTimes[period * series.size() + seriesIndex];
    }
    double PeriodTotal(std::size_t period) const;
    double LongestPeriod() const;
    // No time in the whole range: the chart says so instead of drawing empty axes.
    bool Empty() const { return totalActual <= 0; }
};

// Activities with equal descriptions are one activity in the chart, as they read alike in the text.
ReportChartData MakeReportChartData(const ReportRowTable& rows, const ReportOptions& options, Weekday firstDayOfWeek);

// The length of bar the chart uses for a range of days, both ends included.
ChartPeriodLength ChartPeriodLengthOf(int32_t firstDay, int32_t lastDay);

// A time as the chart labels it: hours, not limited to 23, and minutes to the nearest minute, as in 2:58 or 0:05.
std::string ChartTimeText(double time);
