/*
 * Turns each quick range into the first and last day numbers it covers, worked out from today's
 * date. Weeks start at WeekBeginning for the given first weekday. Months and years start at
 * first-of-month day numbers, and each ends the day before the next one starts.
 */
#include "report/QuickRanges.h"

#include "platform/TDateTime.h"

namespace {

int32_t FirstOfMonth(int32_t year, int32_t month)
{
    return DayNumber(EncodeDate(year, month, 1));
}

// The month as a count from year 0, so that the month before January steps back a year by itself.
DayRange MonthRange(int32_t monthCount)
{
    // A month count of 2025 * 12 + 11 gives December 2025, and next, 2025 * 12 + 12, gives January
    // 2026, so the month's last day is the day before 1 January 2026.
    const int32_t year = monthCount / 12;
    const int32_t month = monthCount % 12 + 1;
    const int32_t next = monthCount + 1;
    return {FirstOfMonth(year, month), FirstOfMonth(next / 12, next % 12 + 1) - 1};
}

} // namespace

DayRange QuickRangeOn(QuickRange range, int32_t today, Weekday firstDayOfWeek)
{
    const DateParts date = DecodeDate(today);
    // LastMonth passes monthCount - 1, so in January this count falls back to December of the year
    // before.
    const int32_t monthCount = date.year * 12 + date.month - 1;
    switch (range) {
    case QuickRange::Today:
        return {today, today};
    case QuickRange::Yesterday:
        return {today - 1, today - 1};
    case QuickRange::ThisWeek: {
        const int32_t first = WeekBeginning(today, firstDayOfWeek);
        return {first, first + 6};
    }
    case QuickRange::LastWeek: {
        const int32_t first = WeekBeginning(today, firstDayOfWeek) - 7;
        return {first, first + 6};
    }
    case QuickRange::ThisMonth:
        return MonthRange(monthCount);
    case QuickRange::LastMonth:
        return MonthRange(monthCount - 1);
    case QuickRange::ThisYear:
        return {FirstOfMonth(date.year, 1), FirstOfMonth(date.year + 1, 1) - 1};
    }
    // Only reached for a value outside the enumeration, which then gives today alone.
    return {today, today};
}

const char* QuickRangeName(QuickRange range)
{
    switch (range) {
    case QuickRange::Today:
        return "Today";
    case QuickRange::Yesterday:
        return "Yesterday";
    case QuickRange::ThisWeek:
        return "This week";
    case QuickRange::LastWeek:
        return "Last week";
    case QuickRange::ThisMonth:
        return "This month";
    case QuickRange::LastMonth:
        return "Last month";
    case QuickRange::ThisYear:
        return "This year";
    }
    // An empty name for a value outside the enumeration.
    return "";
}
