#pragma once
// The order of the day list's rows by a column: the column's texts as UTF-8 bytes, compared byte by byte with only
// a to z folded to capitals, then by length, so that a text sorts before its continuations. Every other byte,
// those of accented letters included, counts by its value; times are compared as the texts they show.
#include <algorithm>
#include <string_view>

#include "platform/AsciiText.h"

// Below, at or above 0 as a sorts before, with or after b.
constexpr int CompareDayListKeys(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            static_cast<unsigned char>(UpperAscii(a[i])) - static_cast<unsigned char>(UpperAscii(b[i]));
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
