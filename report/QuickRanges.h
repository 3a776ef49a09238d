#pragma once
// The report ranges people use most, each set in one click from the day it is today.
#include <array>
#include <cstdint>

#include "platform/Weekdays.h"

enum class QuickRange
{
    Today,
    Yesterday,
    ThisWeek,
    LastWeek,
    ThisMonth,
    LastMonth,
    ThisYear,
};

inline constexpr std::array kQuickRanges{QuickRange::Today,    QuickRange::Yesterday, QuickRange::ThisWeek,
                                         QuickRange::LastWeek, QuickRange::ThisMonth, QuickRange::LastMonth,
                                         QuickRange::ThisYear};

// Both ends included, as day numbers.
struct DayRange
{
    int32_t first = 0;
    int32_t last = 0;
    bool operator==(const DayRange&) const = default;
};

// The whole week, month or year that holds today (or the one before it), not only its days so far.
DayRange QuickRangeOn(QuickRange range, int32_t today, Weekday firstDayOfWeek);

// "Today", "Last week" and so on.
const char* QuickRangeName(QuickRange range);
