#include "platform/Weekdays.h"

WeekStart WeekStartOfIndex(int32_t index)
{
    switch (index) {
    case static_cast<int32_t>(WeekStart::Monday):
        return WeekStart::Monday;
    case static_cast<int32_t>(WeekStart::Saturday):
        return WeekStart::Saturday;
    case static_cast<int32_t>(WeekStart::Sunday):
        return WeekStart::Sunday;
    default:
        return WeekStart::Locale;
    }
}

Weekday WeekdayOf(int32_t day)
{
    // Day 0, 30 December 1899, was a Saturday. The remainder is taken toward minus infinity so that days before
    // it count the same way.
    const int64_t fromMonday = (static_cast<int64_t>(day) + 5) % 7;
    return static_cast<Weekday>((fromMonday + 7) % 7 + 1);
}

int32_t WeekBeginning(int32_t day, Weekday first)
{
    const int32_t daysIntoWeek = (static_cast<int32_t>(WeekdayOf(day)) - static_cast<int32_t>(first) + 7) % 7;
    return day - daysIntoWeek;
}

Weekday FirstDayOfWeek(WeekStart choice, Weekday localeFirstDay)
{
    return choice == WeekStart::Locale ? localeFirstDay : static_cast<Weekday>(choice);
}
