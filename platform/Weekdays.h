#pragma once
// Days of the week and where a week begins: the locale's first day unless the user chose one.
#include <cstdint>

// Numbered as ISO 8601 does, Monday 1 to Sunday 7.
enum class Weekday : int32_t
{
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Sunday = 7,
};

// The first day of the week as the settings file keeps it: the locale's, or one the user chose. The number is what
// the file stores, so it never changes.
enum class WeekStart : int32_t
{
    Locale = 0,
    Monday = 1,
    Saturday = 6,
    Sunday = 7,
};

// The choice of a stored number; any number that is not one of the choices is the locale's.
WeekStart WeekStartOfIndex(int32_t index);

// The day of the week of a day number.
Weekday WeekdayOf(int32_t day);

// The first day of the week that holds day, for weeks that begin on first.
int32_t WeekBeginning(int32_t day, Weekday first);

// The first day of the week the choice gives, with the locale's first day for WeekStart::Locale.
Weekday FirstDayOfWeek(WeekStart choice, Weekday localeFirstDay);
