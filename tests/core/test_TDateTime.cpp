/*
 * Checks the day-count encoding, where whole days count from a fixed day 0 (negative before it)
 * and the fraction is the time of day, and how DayNumber and DecodeTime split such values.
 */
#include <gtest/gtest.h>

#include "platform/TDateTime.h"

TEST(TDateTime, EncodesAndDecodesDays)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(2004, 1, 14), 38000);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    const DateParts parts = DecodeDate(38000.75);
    EXPECT_EQ(parts.year, 2004);
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.day, 14);
}

TEST(TDateTime, DayNumberTruncatesTowardZero)
{
    EXPECT_EQ(DayNumber(38000.99), 38000);
    EXPECT_EQ(DayNumber(-1.5), -1);
}

TEST(TDateTime, TimeOfDayDropsWholeDaysAndRoundsToMilliseconds)
{
    // 25/24 is one day and one hour: the whole day is dropped, and 0.4 ms rounds down to 0.
    const TimeParts parts = DecodeTime(25.0 / 24 + 0.0004 / 86400);
    EXPECT_EQ(parts.hour, 1);
    EXPECT_EQ(parts.minute, 0);
    EXPECT_EQ(parts.second, 0);
    EXPECT_EQ(parts.millisecond, 0);
    const TimeParts late = DecodeTime(EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(late.hour, 23);
    EXPECT_EQ(late.millisecond, 999);
}
