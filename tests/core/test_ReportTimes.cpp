/*
 * Tests the report's time helpers: RoundTime rounds a day-fraction duration to a step of n
 * minutes, ReportTimeText and FormatTotalTime write durations as text, and PadRight fits text to a
 * column width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/TDateTime.h"
#include "report/ReportTimes.h"

namespace {

// A duration as a fraction of a day.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

} // namespace

TEST(RoundTime, RoundsToTheNearestMultipleWithHalvesToEven)
{
    struct Case
    {
        const char* name;
        int32_t n;
        double time;
        const char* expected;
    };
    // 1/64 of a day is 22 min 30 s, or 1.5 quarters, which goes to 2 quarters; 3/64 is 67 min 30
    // s, or 4.5 quarters, which goes to 4. In the last case, 2:07:40 is about 4.26 half hours, so
    // it gives 2:00:00.
    const Case cases[] = {
        {"quarters, 22:30 is an exact half up to the even 2", 15, 1.0 / 64, "00:30:00"},
        {"quarters, 1:07:30 is an exact half down to the even 4", 15, 3.0 / 64, "01:00:00"},
        // Stored durations are not exact: in extended precision 30 s is a hair above half a minute, 90 s below.
        {"1 minute, the stored 0:00:30", 1, Hms(0, 0, 30), "00:01:00"},
        {"1 minute, the stored 0:01:30", 1, Hms(0, 1, 30), "00:01:00"},
        {"10 minutes, 4:00 is below half a step", 10, Hms(0, 4, 0), "00:00:00"},
        {"10 minutes, 5:01 is above half a step", 10, Hms(0, 5, 1), "00:10:00"},
        {"hours, 0:30 goes to the even 0", 60, Hms(0, 30, 0), "00:00:00"},
        {"hours, 1:30 goes to the even 2", 60, Hms(1, 30, 0), "02:00:00"},
        {"1 minute, 1:29 down", 1, Hms(0, 1, 29), "00:01:00"},
        {"half hours, 2:07:40 down", 30, Hms(2, 7, 40), "02:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportTimeText(RoundTime(c.n, c.time)), c.expected) << c.name;
}

TEST(RoundTime, GivesWholeSecondsAndLeavesTimeAloneWithoutAStep)
{
    // 1:20:10 is about 5.34 quarters, so it becomes 5 quarters, 1:15:00; the equality is exact, so
    // the result must be exactly 4500 / 86400.
    EXPECT_EQ(RoundTime(15, Hms(1, 20, 10)), 4500.0 / 86400);
    // 25.2 hours rounded to whole hours is 25.
    EXPECT_EQ(RoundTime(60, 25.2 / 24), 25.0 * 3600 / 86400);
    const double odd = Hms(0, 50, 0) + 0.3 / 86400;
    // A step of zero or below leaves the time as given, fraction of a second included.
    EXPECT_EQ(RoundTime(0, odd), odd);
    EXPECT_EQ(RoundTime(-15, odd), odd);
    // Too large to have a step's precision left: nothing to round, and no overflow.
    EXPECT_EQ(RoundTime(60, 1e300), 1e300);
    // NaN in gives NaN out.
    EXPECT_TRUE(std::isnan(RoundTime(15, std::nan(""))));
}

TEST(PadRight, CutsOrPadsToWidthCountingCharacters)
{
    struct Case
    {
        std::string text;
        int32_t width;
        std::string expected;
    };
    // Widths count characters, not bytes; a width of zero or below gives an empty string.
    const Case cases[] = {
        {"Total", 8, "Total   "},
        {"exact", 5, "exact"},
        {"longer text", 6, "longer"},
        {"", 3, "   "},
        {"any", 0, ""},
        {"any", -4, ""},
        // Two-, three- and four-byte characters each count once and are never cut apart.
        {"Caf\xC3\xA9", 5, "Caf\xC3\xA9 "},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
        {"\xE2\x82\xAC"
         "5 \xF0\x9F\x98\x80!",
         4,
         "\xE2\x82\xAC"
         "5 \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadRight(c.text, c.width), c.expected) << c.text << " / " << c.width;
}

TEST(ReportTimes, TotalShowsAllHoursWhileAGroupTimeDropsWholeDays)
{
    struct Case
    {
        double time;
        const char* total;
        const char* single;
    };
    // FormatTotalTime shows every hour without padding. ReportTimeText gives two-digit hours with
    // whole days dropped, so 100 hours and 1 second is 4 days and 04:00:01.
    const Case cases[] = {
        {Hms(4, 22, 50), "4:22:50", "04:22:50"},
        {1 + Hms(2, 5, 0), "26:05:00", "02:05:00"},
        {Hms(25, 0, 0), "25:00:00", "01:00:00"},
        {Hms(0, 45, 0), "0:45:00", "00:45:00"},
        {0, "0:00:00", "00:00:00"},
        {Hms(0, 0, 59) + 0.9996 / 86400, "0:01:00", "00:01:00"}, // to the nearest millisecond
        {Hms(0, 0, 59) + 0.9994 / 86400, "0:00:59", "00:00:59"},
        {Hms(100, 0, 1), "100:00:01", "04:00:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTotalTime(c.time), c.total) << c.total;
        EXPECT_EQ(ReportTimeText(c.time), c.single) << c.total;
    }
}

TEST(ReportTimes, TotalKeepsADaySummedFromSmallTicks)
{
    // 8640 ticks of 10 seconds make a day that floating point sums to a hair below 1.
    double sum = 0;
    for (int i = 0; i < 8640; ++i)
        sum += 10.0 / 86400;
    ASSERT_NE(sum, 1.0);
    // A sum a hair below one day still reads as 24:00:00, and three days as 72:00:00.
    EXPECT_EQ(FormatTotalTime(sum), "24:00:00");
    EXPECT_EQ(FormatTotalTime(sum + 2), "72:00:00");
}
