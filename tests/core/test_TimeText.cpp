/*
 * Tests turning dates, times of day and durations into text and back under the user's
 * FormatSettings. A fixture installs US-style formats and pins the clock before each test, then
 * restores both afterwards, because the formats are shared through UserFormats(). Formatting is
 * checked pattern by pattern. Parsing is checked through the Try functions, which must leave their
 * output untouched on failure, and through the throwing ones, which raise EConvertError.
 * Round-trip tests write every second of a day and a set of days, and each value must read back
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/TimeText.h"

namespace {

// Month first and a 12-hour clock with a marker; the other fields stay as a default-constructed
// FormatSettings has them.
FormatSettings UsFormats()
{
    FormatSettings formats;
    formats.ShortDateFormat = "mm/dd/yyyy";
    formats.LongTimeFormat = "hh:mm:ss AMPM";
    return formats;
}

// Day first with dots, a 24-hour clock, and a comma as decimal separator.
FormatSettings GermanFormats()
{
    FormatSettings formats;
    formats.ShortDateFormat = "dd.mm.yyyy";
    formats.LongTimeFormat = "hh:mm:ss";
    formats.DateSeparator = '.';
    formats.DecimalSeparator = ',';
    return formats;
}

// Pins the formats and the clock for one test and puts the process-wide ones back after it.
class TimeText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserFormats() = UsFormats();
        // Pins noon of a fixed day; the two-digit-year window in the date tests depends on this
        // pinned year.
        Clock::Pin(EncodeDate(2026, 12, 16) + 0.5);
    }
    void TearDown() override
    {
        UserFormats() = saved_;
        Clock::Unpin();
    }

private:
    // Captured when the fixture is constructed, before SetUp runs, so TearDown restores the
    // formats that were in place before the test.
    FormatSettings saved_ = UserFormats();
};

} // namespace

TEST_F(TimeText, FormatsPatterns)
{
    const TDateTime morning = EncodeDate(2004, 1, 14) + EncodeTime(8, 5, 2);
    const TDateTime afternoon = EncodeDate(2004, 11, 3) + EncodeTime(13, 5, 9);
    // FormatDate and FormatTime differ in how a bare mm is read: as the month in FormatDate and as
    // minutes in FormatTime. So mm/dd/yyyy gives 01/14/2004 and 05/14/2004, and the year-987 case
    // shows minutes 00; nn is always minutes.
    const struct
    {
        const char* pattern;
        TDateTime value;
        const char* date;
        const char* time;
    } cases[] = {
        {"mm/dd/yyyy", morning, "01/14/2004", "05/14/2004"},
        {"m/d/yy", afternoon, "11/3/04", "5/3/04"},
        {"dd.mm.yyyy", morning, "14.01.2004", "14.05.2004"},
        {"hh:mm:ss AMPM", morning, "08:01:02 AM", "08:05:02 AM"},
        {"h:mm:ss AMPM", afternoon, "1:11:09 PM", "1:05:09 PM"},
        {"hh:mm", afternoon, "13:11", "13:05"},
        {"h:nn:s", morning, "8:05:2", "8:05:2"},
        {"AMPM h", EncodeTime(0, 30, 0), "AM 12", "AM 12"},
        {"h AMPM", EncodeTime(12, 0, 0), "12 PM", "12 PM"},
        {"hh'h'nn \"dd\" d", afternoon, "13h05 dd 3", "13h05 dd 3"},
        {"yyyy-mm-dd", EncodeDate(987, 6, 5), "0987-06-05", "0987-00-05"},
    };
    // Quoted text is copied literally, so the h and dd in quotes are not fields. Under AMPM the
    // hour 0 shows as 12, and hour 12 shows as 12 PM.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatDate(c.pattern, c.value), c.date);
        EXPECT_EQ(FormatTime(c.pattern, c.value), c.time);
    }
}

TEST_F(TimeText, SlashAndColonStandForTheUsersSeparators)
{
    // In patterns, / and : stand for DateSeparator and TimeSeparator, so the output uses - and .
    // here; only a quoted colon stays a colon.
    UserFormats().DateSeparator = '-';
    UserFormats().TimeSeparator = '.';
    const TDateTime value = EncodeDate(2004, 1, 14) + EncodeTime(13, 5, 9);
    EXPECT_EQ(FormatDate("dd/mm/yyyy", value), "14-01-2004");
    EXPECT_EQ(FormatTime("hh:mm:ss", value), "13.05.09");
    EXPECT_EQ(FormatTime("hh':'mm", value), "13:05");
}

TEST_F(TimeText, DurationsCountHoursOnAndNeverCarryAMarker)
{
    const struct
    {
        const char* longTime;
        char separator;
        double seconds;
        const char* text;
    } cases[] = {
        // 12-hour formats lend only their separator.
        {"hh:mm:ss AMPM", ':', 0, "0:00:00"},
        {"hh:mm:ss AMPM", ':', 1210, "0:20:10"},
        {"h:mm AMPM", '.', 12 * 3600, "12.00.00"},
        {"hh:mm:ss AMPM", ':', 100 * 3600, "100:00:00"},
        // 24-hour formats with seconds stay as they are, hours padded as the locale pads them.
        {"hh:mm:ss", ':', 59, "00:00:59"},
        {"h:mm:ss", ':', 25 * 3600 + 5, "25:00:05"},
        {"hh:mm:ss", '.', 86395 + 10, "24.00.05"},
        // 24-hour formats without seconds gain them.
        {"hh:mm", ':', 3610, "01:00:10"},
        // Whole seconds, the fraction dropped as clock times drop it.
        {"h:mm:ss", ':', 59.4, "0:00:59"},
    };
    // A duration is a fraction of a day (seconds / 86400) whose hours run past 24 instead of
    // wrapping, so 100 hours shows as 100:00:00.
    for (const auto& c : cases) {
        UserFormats().LongTimeFormat = c.longTime;
        UserFormats().TimeSeparator = c.separator;
        const double value = c.seconds / 86400;
        EXPECT_EQ(DurationToStr(value), c.text) << c.longTime << " " << c.seconds;
        // Text reads back to whole seconds with the fraction cut off, so 59.4 s returns 59 s.
        EXPECT_DOUBLE_EQ(StrToDuration(DurationToStr(value)) * 86400, double(int(c.seconds))) << c.text;
    }
    UserFormats() = UsFormats();
    // FormatDuration with an explicit pattern also lets hours pass 24: 25/24 of a day gives
    // 25:00:00.
    EXPECT_EQ(FormatDuration("hh:mm:ss", 25.0 / 24), "25:00:00");
}

TEST_F(TimeText, DurationTextsReadBackWithoutMarkersOrLimitOnHours)
{
    // Leading spaces are allowed and hours have no upper limit. Markers, a minute or second of 60,
    // empty text and four parts are rejected.
    EXPECT_DOUBLE_EQ(StrToDuration(" 1:30:00") * 86400, 5400);
    EXPECT_DOUBLE_EQ(StrToDuration("123:00:01") * 86400, 123 * 3600 + 1);
    for (const char* bad : {"1:30 AM", "0:60:00", "0:00:60", "", "1:2:3:4"})
        EXPECT_THROW(StrToDuration(bad), EConvertError) << bad;
}

TEST_F(TimeText, TimeTextsShowOnlyTheTimeOfDayToTheNearestMillisecond)
{
    // The whole day in 25/24 is dropped. 0:00:59.999 plus 0.6 ms rounds up to the next millisecond
    // and carries to 12:01:00 AM. 23:59:59.400 shows 59 seconds because milliseconds are cut off,
    // not rounded.
    EXPECT_EQ(TimeToStr(25.0 / 24), "01:00:00 AM");
    EXPECT_EQ(TimeToStr(EncodeTime(0, 0, 59, 999) + 0.6 / 86400000), "12:01:00 AM");
    EXPECT_EQ(TimeToStr(EncodeTime(23, 59, 59, 400)), "11:59:59 PM");
    EXPECT_EQ(DateToStr(38000.99), "01/14/2004");
    // While the override lives, TimeToStr uses its 24-hour format, so the same value shows as
    // 23:59:59.
    const LongTimeFormatOverride fixed("hh:mm:ss");
    EXPECT_EQ(TimeToStr(EncodeTime(23, 59, 59, 400)), "23:59:59");
}

TEST_F(TimeText, ReadsTimeTexts)
{
    const struct
    {
        const char* text;
        TDateTime value;
    } cases[] = {
        {"8:15:02 AM", EncodeTime(8, 15, 2)},
        {"08:15:02 PM", EncodeTime(20, 15, 2)},
        {"12:00:00 AM", 0},
        {"12:30 PM", EncodeTime(12, 30, 0)},
        {"pm 1:30", EncodeTime(13, 30, 0)},
        {"11PM", EncodeTime(23, 0, 0)},
        {"0", 0},
        {" 5", EncodeTime(5, 0, 0)},
        {"5: 30", EncodeTime(5, 30, 0)},
        {"23:59:59.999", EncodeTime(23, 59, 59, 999)},
        {"1:02:03.5", EncodeTime(1, 2, 3, 5)},
        {"1:02:03. 050  ", EncodeTime(1, 2, 3, 50)},
        {"0:0:0   ", 0},
    };
    // Digits after the decimal point count milliseconds as a number, not as a decimal fraction, so
    // .5 gives 5 ms and .050 gives 50. Spaces after a separator and trailing spaces are accepted,
    // and the marker may come before or after the time in either case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at -2, a value no case expects, so a success that never wrote the output would
        // show.
        TDateTime value = -2;
        ASSERT_TRUE(TryStrToTime(c.text, value));
        EXPECT_EQ(value, c.value);
        // The value is exactly the count of milliseconds over the milliseconds of a day.
        EXPECT_EQ(value * 86400000.0, static_cast<double>(static_cast<long long>(value * 86400000.0 + 0.5)));
    }
}

TEST_F(TimeText, RejectsTextsThatAreNoTime)
{
    // Rejected: hours past 23, minutes or seconds of 60, 1000 ms, a marker with hour 13 or 0, a
    // space before a separator, a trailing or doubled separator, signs, extra text, and a decimal
    // part outside the seconds.
    for (const char* text :
         {"",     " ",        "AM",      "24:00:00", "12:60:00", "0:00:60", "1:00:00.1000", "13:00 PM",
          "0 AM", "8:15:02x", "8:",      "8::00",    "AM 8 PM",  "5 :30",   "1.5",          "1:30.5",
          "-1",   "+1",       "1:2:3:4", "1:02:03.", "8:15 AMX", "MA 8"}) {
        SCOPED_TRACE(text);
        // A failed parse must leave value untouched, which the -2 start makes visible.
        TDateTime value = -2;
        EXPECT_FALSE(TryStrToTime(text, value));
        EXPECT_EQ(value, -2);
    }
    try {
        // StrToTime throws EConvertError with a message that quotes the input text.
        StrToTime("24:00:00");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'24:00:00' is not a valid time");
    }
}

TEST_F(TimeText, ReadsWithTheUsersMarkersAndSeparators)
{
    // Markers and separators come from the user's formats and are matched regardless of case. The
    // English AM and PM are still read, but a colon or a dot before the milliseconds is not.
    UserFormats().TimeAMString = "vorm.";
    UserFormats().TimePMString = "nachm.";
    UserFormats().TimeSeparator = '.';
    UserFormats().DecimalSeparator = ',';
    EXPECT_EQ(StrToTime("3.00 nachm."), EncodeTime(15, 0, 0));
    EXPECT_EQ(StrToTime("VORM. 12.05"), EncodeTime(0, 5, 0));
    EXPECT_EQ(StrToTime("3.00 PM"), EncodeTime(15, 0, 0));
    EXPECT_EQ(StrToTime("13.05.10,250"), EncodeTime(13, 5, 10, 250));
    TDateTime value = 0;
    EXPECT_FALSE(TryStrToTime("13:05", value));
    EXPECT_FALSE(TryStrToTime("13.05.10.250", value));
}

TEST_F(TimeText, EverySecondOfTheDayReadsBackAsWritten)
{
    // Each of the 86400 seconds, under both format sets, must format and then parse back to
    // exactly the encoded value.
    for (const FormatSettings& formats : {UsFormats(), GermanFormats()}) {
        UserFormats() = formats;
        for (int second = 0; second < 86400; ++second) {
            const TDateTime value = EncodeTime(second / 3600, second / 60 % 60, second % 60);
            const std::string text = TimeToStr(value);
            TDateTime read = -1;
            ASSERT_TRUE(TryStrToTime(text, read)) << text;
            ASSERT_EQ(read, value) << text;
        }
    }
}

TEST_F(TimeText, ReadsDatesInTheShortDateFormat)
{
    const struct
    {
        const char* text;
        TDateTime value;
    } cases[] = {
        {"01/14/2004", 38000},
        {" 1/14/2004 ", 38000},
        {"1/14/04", 38000},
        {"2/29/2024", EncodeDate(2024, 2, 29)},
        {"12/31/9999", EncodeDate(9999, 12, 31)},
        // Two-digit years lie within fifty years of the current one (2026 here).
        {"1/1/76", EncodeDate(1976, 1, 1)},
        {"1/1/75", EncodeDate(2075, 1, 1)},
        {"1/1/00", EncodeDate(2000, 1, 1)},
        {"1/1/0099", EncodeDate(99, 1, 1)},
    };
    // The short date format sets the field order. Leading zeros and surrounding spaces are
    // optional, two-digit years go through the window around the pinned year, and a four-digit
    // year below 100 is taken as written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDate(c.text), c.value);
    }
    // Under the day-first format the dotted order is read, again with a single-digit month and a
    // two-digit year.
    UserFormats() = GermanFormats();
    EXPECT_EQ(StrToDate("14.01.2004"), 38000);
    EXPECT_EQ(StrToDate("14.1.04"), 38000);
}

TEST_F(TimeText, RejectsTextsThatAreNoDate)
{
    // Rejected: calendar days that do not exist, month or day 0, missing or empty fields, the
    // wrong separator, extra text or a time after the date, and years 0 or above 9999.
    for (const char* text : {"", "2/29/2023", "02/30/2004", "13/01/2004", "0/1/2004", "1/0/2004", "1/14", "1-14-2004",
                             "1/14/2004x", "1/14/2004 8:00", "14.01.2004", "1//2004", "1/14/10000", "1/14/0000"}) {
        SCOPED_TRACE(text);
        TDateTime value = -2;
        EXPECT_FALSE(TryStrToDate(text, value));
        EXPECT_EQ(value, -2);
    }
    UserFormats() = GermanFormats();
    EXPECT_THROW(StrToDate("01/14/2004"), EConvertError);
    try {
        // A day-first date that does not exist yields EConvertError with a message quoting the
        // text.
        StrToDate("31.02.2004");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'31.02.2004' is not a valid date");
    }
}

TEST_F(TimeText, DatesReadBackAsWritten)
{
    // The patterns include a two-digit year and quoted words, so parsing must skip the literals
    // and resolve yy back to the same century through the pinned window.
    for (const char* pattern : {"mm/dd/yyyy", "d/m/yy", "yyyy-mm-dd", "\"Day\" d \"of\" m/yyyy"}) {
        UserFormats().ShortDateFormat = pattern;
        for (const TDateTime day :
             {38000.0, EncodeDate(2000, 2, 29), EncodeDate(2075, 12, 31), EncodeDate(1976, 1, 1)}) {
            SCOPED_TRACE(std::string(pattern) + " " + DateToStr(day));
            EXPECT_EQ(StrToDate(DateToStr(day)), day);
        }
    }
}
