/*
 * Checks the date arithmetic behind the quick report ranges. QuickRangeOn turns a range choice,
 * today's day number and the first day of the week into a first and last day. WeekdayOf gives the
 * weekday of any day number, FormatSettings gives a locale's first day of the week, and
 * FirstDayOfWeek lets the user's choice override it. The stored FirstDayOfWeek setting is read and
 * written through a TIniFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "SettingsFileTest.h"
#include "platform/FormatSettings.h"
#include "platform/Settings.h"
#include "platform/TDateTime.h"
#include "platform/Weekdays.h"
#include "report/QuickRanges.h"

namespace {

// Converts a calendar date to the integer day number that DayRange holds.
int32_t Day(int year, int month, int day)
{
    return DayNumber(EncodeDate(year, month, day));
}

struct RangeCase
{
    const char* name;
    QuickRange range;
    Weekday firstDay;
    DayRange expected;
};

// New Year's Day 2025 was a Wednesday: every range that looks back crosses into the year before.
TEST(QuickRanges, EachRangeOnAPinnedDate)
{
    const int32_t today = Day(2025, 1, 1);
    // A week runs seven days from the latest first day on or before today. With Saturday first,
    // Wednesday 1 January 2025 falls in 28 December to 3 January.
    const RangeCase cases[] = {
        {"today", QuickRange::Today, Weekday::Monday, {today, today}},
        {"yesterday", QuickRange::Yesterday, Weekday::Monday, {Day(2024, 12, 31), Day(2024, 12, 31)}},
        {"this week from Monday", QuickRange::ThisWeek, Weekday::Monday, {Day(2024, 12, 30), Day(2025, 1, 5)}},
        {"this week from Sunday", QuickRange::ThisWeek, Weekday::Sunday, {Day(2024, 12, 29), Day(2025, 1, 4)}},
        {"this week from Saturday", QuickRange::ThisWeek, Weekday::Saturday, {Day(2024, 12, 28), Day(2025, 1, 3)}},
        {"last week from Monday", QuickRange::LastWeek, Weekday::Monday, {Day(2024, 12, 23), Day(2024, 12, 29)}},
        {"last week from Sunday", QuickRange::LastWeek, Weekday::Sunday, {Day(2024, 12, 22), Day(2024, 12, 28)}},
        {"this month", QuickRange::ThisMonth, Weekday::Monday, {Day(2025, 1, 1), Day(2025, 1, 31)}},
        {"last month", QuickRange::LastMonth, Weekday::Monday, {Day(2024, 12, 1), Day(2024, 12, 31)}},
        {"this year", QuickRange::ThisYear, Weekday::Monday, {Day(2025, 1, 1), Day(2025, 12, 31)}},
    };
    for (const RangeCase& c : cases) {
        const DayRange range = QuickRangeOn(c.range, today, c.firstDay);
        EXPECT_EQ(range.first, c.expected.first) << c.name;
        EXPECT_EQ(range.last, c.expected.last) << c.name;
    }
}

TEST(QuickRanges, MonthsOfUnequalLengthAndTheFirstDayOfTheWeekItself)
{
    // A leap February, and a Monday that begins its own week.
    EXPECT_EQ(QuickRangeOn(QuickRange::LastMonth, Day(2024, 3, 31), Weekday::Monday),
              (DayRange{Day(2024, 2, 1), Day(2024, 2, 29)}));
    // A February outside a leap year ends on the 28th, whichever day of the month is given.
    EXPECT_EQ(QuickRangeOn(QuickRange::ThisMonth, Day(2023, 2, 14), Weekday::Monday),
              (DayRange{Day(2023, 2, 1), Day(2023, 2, 28)}));
    // 30 December 2024 is a Monday, so with Monday first its own week starts that day.
    EXPECT_EQ(QuickRangeOn(QuickRange::ThisWeek, Day(2024, 12, 30), Weekday::Monday),
              (DayRange{Day(2024, 12, 30), Day(2025, 1, 5)}));
    // 29 December 2024 is a Sunday, so with Sunday first it begins this week, and last week is the
    // seven days before it.
    EXPECT_EQ(QuickRangeOn(QuickRange::LastWeek, Day(2024, 12, 29), Weekday::Sunday),
              (DayRange{Day(2024, 12, 22), Day(2024, 12, 28)}));
}

TEST(Weekdays, DaysOfTheWeekAcrossTheCalendar)
{
    EXPECT_EQ(WeekdayOf(0), Weekday::Saturday); // 30 December 1899
    // Day numbers before day 0 keep cycling through the week: day -7 is a whole week earlier and
    // is Saturday again.
    EXPECT_EQ(WeekdayOf(-1), Weekday::Friday);
    EXPECT_EQ(WeekdayOf(-7), Weekday::Saturday);
    EXPECT_EQ(WeekdayOf(Day(2001, 3, 5)), Weekday::Monday);
    EXPECT_EQ(WeekdayOf(Day(2026, 12, 17)), Weekday::Thursday);
}

// The locale's first day of the week, and the user's choice over it.
TEST(Weekdays, TheLocalesFirstDayUnlessTheUserChoseOne)
{
    const Weekday us = FormatSettings::FromLocale("en_US.UTF-8", "en_US.UTF-8").FirstDayOfWeek;
    const Weekday german = FormatSettings::FromLocale("de_DE.UTF-8", "de_DE.UTF-8").FirstDayOfWeek;
    EXPECT_EQ(us, Weekday::Sunday);
    EXPECT_EQ(german, Weekday::Monday);
    // WeekStart::Locale passes on the locale's day, and any other choice replaces it.
    EXPECT_EQ(FirstDayOfWeek(WeekStart::Locale, german), Weekday::Monday);
    EXPECT_EQ(FirstDayOfWeek(WeekStart::Sunday, german), Weekday::Sunday);
    EXPECT_EQ(FirstDayOfWeek(WeekStart::Saturday, us), Weekday::Saturday);
    EXPECT_EQ(FirstDayOfWeek(WeekStart::Monday, us), Weekday::Monday);

    // Last week as seen on Wednesday 1 January 2025 in each.
    const int32_t today = Day(2025, 1, 1);
    EXPECT_EQ(QuickRangeOn(QuickRange::LastWeek, today, us).first, Day(2024, 12, 22));
    EXPECT_EQ(QuickRangeOn(QuickRange::LastWeek, today, german).first, Day(2024, 12, 23));
    EXPECT_EQ(QuickRangeOn(QuickRange::LastWeek, today, FirstDayOfWeek(WeekStart::Sunday, german)).first,
              Day(2024, 12, 22));
}

// The settings-file fixture supplies the file path, writing the raw content and reading it back.
class WeekStartSetting : public SettingsFileTest
{};

TEST_F(WeekStartSetting, AnOldFileGivesTheLocalesAndAChoiceReadsBack)
{
    // A file written before the key existed has no FirstDayOfWeek entry.
    WriteContent("[Report]\nRoundTimeTo=2\n");
    {
        const TIniFile ini(path_);
        EXPECT_EQ(ReadSetting(ini, SettingKeys::FirstDayOfWeek), WeekStart::Locale);
    }
    for (const WeekStart choice : {WeekStart::Monday, WeekStart::Sunday, WeekStart::Saturday, WeekStart::Locale}) {
        TIniFile ini(path_);
        // The fresh TIniFile reads the file while the writer is still alive, so each write must
        // reach the file at once.
        WriteSetting(ini, SettingKeys::FirstDayOfWeek, choice);
        EXPECT_EQ(ReadSetting(TIniFile(path_), SettingKeys::FirstDayOfWeek), choice);
    }
    // Writing the choice leaves the other key in the same section in place.
    EXPECT_NE(Content().find("RoundTimeTo=2"), std::string::npos);
    // A hand-edited number that is no choice gives the locale's.
    WriteContent("[Report]\nFirstDayOfWeek=3\n");
    EXPECT_EQ(ReadSetting(TIniFile(path_), SettingKeys::FirstDayOfWeek), WeekStart::Locale);
}

} // namespace
