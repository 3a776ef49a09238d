/*
 * Checks the chart data the report window draws. BuildReport turns the global ActDescList and
 * InfoList into report rows for a date range, and MakeReportChartData sums those rows per activity
 * and per bar period. Each fixture test fills the two global lists, builds through the Chart
 * helper, and then reads the totals, the activity order, each activity's series and the bars' date
 * spans. The lists are global, so every fixture test starts and ends with them cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FormatSettings.h"
#include "platform/TDateTime.h"
#include "report/ReportBuilder.h"
#include "report/ReportChartData.h"
#include "report/ReportLines.h"
#include "store/StoreState.h"

namespace {

// A duration as a fraction of a day, the unit record times are stored in: Hms(1, 15, 0) is 4500 /
// 86400, about 0.0521.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// The integer day number that report ranges and chart periods use; records take it back as a
// double date.
int32_t Day(int year, int month, int day)
{
    return DayNumber(EncodeDate(year, month, day));
}

class ReportChartDataTest : public ::testing::Test
{
protected:
    // ActDescList and InfoList are shared by every test, so records left by one test would show up
    // in the next one's chart.
    void SetUp() override
    {
        ActDescList.clear();
        InfoList.Clear();
    }
    void TearDown() override
    {
        ActDescList.clear();
        InfoList.Clear();
    }

    // The chart of the rows a text report over the range keeps, as the report window gets them.
    ReportChartData Chart(int32_t first, int32_t last, Rounding rounding, Weekday firstDay = Weekday::Monday)
    {
        ReportOptions options;
        options.startDate = first;
        options.endDate = last;
        options.rounding = rounding;
        ReportLines lines;
        ReportRowTable rows;
        // The override lives until the helper returns, so it is in force while BuildReport runs.
        const LongTimeFormatOverride times("hh:mm:ss");
        // BuildReport fills both the text lines and the row table; the chart is made from the rows
        // alone.
        BuildReport(options, lines, rows);
        return MakeReportChartData(rows, options, firstDay);
    }
};

TEST_F(ReportChartDataTest, TheWorkedExampleSumsAsTheTextReportDoes)
{
    // K3 gets no time and 7 March lies outside the range, so the chart should hold only two
    // activities.
    ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}, {"K3", "Project review"}};
    const int32_t march5 = Day(2001, 3, 5), march6 = Day(2001, 3, 6), march7 = Day(2001, 3, 7);
    InfoList.Add(AInfo{double(march5), "K1", Hms(0, 50, 0), "first draft"});
    InfoList.Add(AInfo{double(march5), "K2", Hms(1, 20, 10), ""});
    InfoList.Add(AInfo{double(march5), "K3", 0, ""});
    InfoList.Add(AInfo{double(march6), "K1", Hms(2, 7, 40), ""});
    InfoList.Add(AInfo{double(march6), "K2", Hms(0, 5, 0), ""});
    InfoList.Add(AInfo{double(march7), "K1", Hms(0, 30, 0), ""});

    const ReportChartData chart = Chart(march5, march6, Rounding::Quarters);
    ASSERT_EQ(chart.activities.size(), 2u);
    EXPECT_EQ(chart.activities[0].description, "Write minutes");
    // 2:57:40 is 0:50:00 on 5 March plus 2:07:40 on 6 March.
    EXPECT_DOUBLE_EQ(chart.activities[0].actual, Hms(2, 57, 40));
    // The rounded figure adds each row's rounded time: 0:50:00 gives 0:45:00 and 2:07:40 gives
    // 2:15:00, together 3:00:00.
    EXPECT_DOUBLE_EQ(chart.activities[0].rounded, Hms(3, 0, 0));
    EXPECT_EQ(chart.activities[1].description, "Customer calls");
    EXPECT_DOUBLE_EQ(chart.activities[1].actual, Hms(1, 25, 10));
    // 1:20:10 rounds to 1:15:00 and 0:05:00 to nothing; rounding the sum 1:25:10 instead would
    // give 1:30:00.
    EXPECT_DOUBLE_EQ(chart.activities[1].rounded, Hms(1, 15, 0));
    EXPECT_DOUBLE_EQ(chart.totalActual, Hms(4, 22, 50));
    // 3:00:00 plus 1:15:00, although rounding the actual total of 4:22:50 to quarters would give
    // 4:30:00.
    EXPECT_DOUBLE_EQ(chart.totalRounded, Hms(4, 15, 0));
    EXPECT_TRUE(chart.showsRounded);
    EXPECT_FALSE(chart.hasOther);

    // A two-day range gives one bar per day; Time takes the bar's index first, then the activity's
    // series.
    ASSERT_EQ(chart.periodLength, ChartPeriodLength::Day);
    ASSERT_EQ(chart.periods.size(), 2u);
    EXPECT_DOUBLE_EQ(chart.Time(0, 0), Hms(0, 50, 0));
    EXPECT_DOUBLE_EQ(chart.Time(0, 1), Hms(1, 20, 10));
    EXPECT_DOUBLE_EQ(chart.Time(1, 0), Hms(2, 7, 40));
    EXPECT_DOUBLE_EQ(chart.Time(1, 1), Hms(0, 5, 0));
    // With no rounding there is no rounded figure to show.
    EXPECT_FALSE(Chart(march5, march6, Rounding::Nothing).showsRounded);
}

TEST_F(ReportChartDataTest, BarsAreDaysThenWeeksFromTheFirstDayOfTheWeekThenMonths)
{
    const int32_t start = Day(2025, 1, 1); // a Wednesday
    struct Case
    {
        int32_t last;
        Weekday firstDay;
        ChartPeriodLength length;
        std::size_t periods;
        ChartPeriod firstPeriod;
        ChartPeriod lastPeriod;
    };
    // The range starts on a Wednesday, so each week case has a short first week ending the day
    // before firstDay, and a last week cut short by the range's end. 62 days in all still give one
    // bar per day, 64 give weeks, and ten years give months.
    const Case cases[] = {
        {start + 61, Weekday::Monday, ChartPeriodLength::Day, 62, {start, start}, {start + 61, start + 61}},
        // 1 January to 5 March 2025: the weeks are cut at the range's ends.
        {start + 63,
         Weekday::Monday,
         ChartPeriodLength::Week,
         10,
         {start, Day(2025, 1, 5)},
         {Day(2025, 3, 3), start + 63}},
        {start + 63,
         Weekday::Sunday,
         ChartPeriodLength::Week,
         10,
         {start, Day(2025, 1, 4)},
         {Day(2025, 3, 2), start + 63}},
        {start + 730,
         Weekday::Saturday,
         ChartPeriodLength::Week,
         105,
         {start, Day(2025, 1, 3)},
         {Day(2026, 12, 26), start + 730}},
        {Day(2034, 12, 15),
         Weekday::Monday,
         ChartPeriodLength::Month,
         120,
         {start, Day(2025, 1, 31)},
         {Day(2034, 12, 1), Day(2034, 12, 15)}},
    };
    for (const Case& c : cases) {
        const ReportChartData chart = Chart(start, c.last, Rounding::Nothing, c.firstDay);
        EXPECT_EQ(chart.periodLength, c.length) << c.last - start;
        ASSERT_EQ(chart.periods.size(), c.periods) << c.last - start;
        EXPECT_EQ(chart.periods.front().first, c.firstPeriod.first);
        EXPECT_EQ(chart.periods.front().last, c.firstPeriod.last);
        EXPECT_EQ(chart.periods.back().first, c.lastPeriod.first);
        EXPECT_EQ(chart.periods.back().last, c.lastPeriod.last);
        // No records are added, so every chart has periods but no time in them.
        EXPECT_TRUE(chart.Empty());
    }
}

TEST_F(ReportChartDataTest, ActivitiesBeyondThePaletteAreOtherAndEveryHourIsCounted)
{
    // Nine activities over two weeks, the n-th with n hours on each Monday and Sunday.
    const int32_t monday = Day(2025, 1, 6), sunday = Day(2025, 1, 12);
    for (int n = 1; n <= 9; ++n) {
        const std::string key = "K" + std::to_string(n);
        ActDescList.push_back({key, "Activity " + std::to_string(n)});
        InfoList.Add(AInfo{double(monday), key, n / 24.0, ""});
        InfoList.Add(AInfo{double(sunday), key, n / 24.0, ""});
    }
    // Outside the range: counted nowhere.
    InfoList.Add(AInfo{double(monday - 1), "K1", 0.5, ""});

    // The range is 14 days from Monday 6 January, so the bars stay days: bar 0 is the Monday and
    // bar 6 the Sunday, and the Sunday first day plays no part.
    const ReportChartData chart = Chart(monday, sunday + 7, Rounding::Nothing, Weekday::Sunday);
    ASSERT_EQ(chart.activities.size(), 9u);
    // Activities come largest first: Activity 9 has 18 hours, Activity 1 has 2.
    EXPECT_EQ(chart.activities.front().description, "Activity 9");
    EXPECT_EQ(chart.activities.back().description, "Activity 1");
    ASSERT_TRUE(chart.hasOther);
    ASSERT_EQ(chart.series.size(), kChartColourCount + 1);
    EXPECT_EQ(chart.series.back(), "Other");
    EXPECT_EQ(chart.activities[6].series, 6u);
    // The last two activities share the Other series, whose index is kChartColourCount, one past
    // the coloured series.
    EXPECT_EQ(chart.activities[7].series, kChartColourCount);
    EXPECT_EQ(chart.activities[8].series, kChartColourCount);
    // Twice 1 + 2 + ... + 9 hours, 90 in all; the half day before the range is not in it.
    EXPECT_DOUBLE_EQ(chart.totalActual, 90 / 24.0);

    // Days, as the range is short; Monday and Sunday, with the two smallest activities as Other.
    ASSERT_EQ(chart.periods.size(), 14u);
    EXPECT_DOUBLE_EQ(chart.PeriodTotal(0), 45 / 24.0);
    EXPECT_DOUBLE_EQ(chart.PeriodTotal(6), 45 / 24.0);
    // Other on the Monday holds Activity 2 and Activity 1: 2 + 1 = 3 hours.
    EXPECT_DOUBLE_EQ(chart.Time(0, kChartColourCount), 3 / 24.0);
    EXPECT_DOUBLE_EQ(chart.Time(6, 0), 9 / 24.0);
    EXPECT_DOUBLE_EQ(chart.LongestPeriod(), 45 / 24.0);
}

TEST(ChartTimeText, HoursAndMinutesToTheNearestMinute)
{
    // Rounds to the minute: 2:57:40 gives 2:58, 0:05:29 stays 0:05, 0:59:30 carries to 1:00, and
    // hours run past 24.
    EXPECT_EQ(ChartTimeText(Hms(2, 57, 40)), "2:58");
    EXPECT_EQ(ChartTimeText(Hms(0, 5, 29)), "0:05");
    EXPECT_EQ(ChartTimeText(Hms(0, 59, 30)), "1:00");
    EXPECT_EQ(ChartTimeText(Hms(125, 0, 0)), "125:00");
    EXPECT_EQ(ChartTimeText(0), "0:00");
}

TEST_F(ReportChartDataTest, ABackwardsRangeOrOneWithoutTimeIsEmpty)
{
    ActDescList = {{"K1", "Write minutes"}};
    InfoList.Add(AInfo{double(Day(2025, 1, 6)), "K1", 0, ""});
    // An end before the start gives a chart with no periods at all.
    const ReportChartData backwards = Chart(Day(2025, 1, 7), Day(2025, 1, 6), Rounding::Nothing);
    EXPECT_TRUE(backwards.Empty());
    EXPECT_TRUE(backwards.periods.empty());
    ReportOptions all;
    all.startDate = Day(2025, 1, 6);
    all.endDate = all.startDate;
    // Rows with no time are kept, so the zero-time record gives one activity, yet the chart still
    // counts as empty.
    all.onlyWithTimeSpend = false;
    ReportLines lines;
    ReportRowTable rows;
    BuildReport(all, lines, rows);
    const ReportChartData zero = MakeReportChartData(rows, all, Weekday::Monday);
    EXPECT_EQ(zero.activities.size(), 1u);
    EXPECT_TRUE(zero.Empty());
}

} // namespace
