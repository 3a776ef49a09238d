#pragma once
// The rounding options of a report, in the order the Report/settings page lists them. The number of each option is
// what the settings file stores under RoundTimeTo, so the order never changes.
#include <algorithm>
#include <cstdint>

enum class Rounding : int32_t
{
    NoneChosen = -1, // no option chosen on the page: no rounding, as Nothing
    OneMinute = 0,
    TenMinutes = 1,
    Quarters = 2,
    HalfHours = 3,
    Hours = 4,
    Nothing = 5,
};

// The option of a stored or chosen number: below -1 is no option chosen, above 5 is "nothing".
constexpr Rounding RoundingOfIndex(int32_t index)
{
    return static_cast<Rounding>(
        std::clamp(index, static_cast<int32_t>(Rounding::NoneChosen), static_cast<int32_t>(Rounding::Nothing)));
}

constexpr int32_t IndexOfRounding(Rounding rounding)
{
    return static_cast<int32_t>(rounding);
}
