#pragma once
// The quick readings of numbers as the program writes them: the number readings try them first, and the day record
// reader uses them as it scans a line. Each reads from `at` and returns where the number ends, or nullptr for a
// text it leaves to the general reading. Inline, as a load reads two numbers on each of a million lines.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/AsciiText.h"

namespace PlainNumbers {
// Whether the eight bytes of a word, in memory order, are all decimal digits.
inline bool EightDigits(uint64_t word)
{
    return ((word & 0xF0F0F0F0F0F0F0F0u) | (((word + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
           0x3333333333333333u;
}

// The value of eight digits in memory order, read in three steps of pairs rather than eight of single digits.
inline uint32_t EightDigitsValue(uint64_t word)
{
    static_assert(std::endian::native == std::endian::little);
    word -= 0x3030303030303030u;
    word = word * 10 + (word >> 8);
    constexpr uint64_t Mask = 0x000000FF000000FFu;
    return static_cast<uint32_t>(((word & Mask) * 0x000F424000000064u + ((word >> 16) & Mask) * 0x0000271000000001u) >>
                                 32);
}

// Adds the digits from `at` on to `mantissa`, eight at a time while there are eight.
inline const char* AddDigits(const char* at, const char* end, uint64_t& mantissa)
{
    while (end - at >= 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (!EightDigits(word))
            break;
        mantissa = mantissa * 100000000u + EightDigitsValue(word);
        at += 8;
    }
    for (; at != end && IsDigit(*at); ++at)
        mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
    return at;
}
} // namespace PlainNumbers

// Up to nine decimal digits, no sign: they cannot overflow.
inline const char* ReadPlainDigits(const char* at, const char* end, int32_t& value)
{
    const char* const start = at;
    int32_t magnitude = 0;
    for (; at != end && IsDigit(*at); ++at) {
        if (at - start == 9)
            return nullptr;
        magnitude = magnitude * 10 + (*at - '0');
    }
    if (at == start)
        return nullptr;
    value = magnitude;
    return at;
}

// Digits with at most one decimal separator (either of two), no sign: read exactly in one division when there are
// at most 19 digits and they fit in 53 bits, since both numbers are then exact doubles and the division rounds once.
inline const char* ReadPlainDecimal(const char* at, const char* end, char separator, char otherSeparator, double& value)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const char* const start = at;
    uint64_t mantissa = 0;
    at = PlainNumbers::AddDigits(at, end, mantissa);
    std::ptrdiff_t digits = at - start;
    std::ptrdiff_t fractionDigits = 0;
    if (at != end && (*at == separator || *at == otherSeparator)) {
        const char* const fractionStart = ++at;
        at = PlainNumbers::AddDigits(at, end, mantissa);
        fractionDigits = at - fractionStart;
        digits += fractionDigits;
    }
    if (digits == 0 || digits > 19 || mantissa > (uint64_t{1} << 53))
        return nullptr;
    value = static_cast<double>(mantissa) / PowersOfTen[fractionDigits];
    return at;
}
