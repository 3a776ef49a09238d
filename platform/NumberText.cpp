#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/Errors.h"
#include "platform/PlainNumbers.h"

namespace {

bool ParseHexPattern(std::string_view digits, int32_t& value)
{
    if (digits.empty() || digits.size() > 8)
        return false;
    uint32_t pattern = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return false;
    value = static_cast<int32_t>(pattern);
    return true;
}

// Plain digits after an optional minus, at most nine of them, as the program writes whole numbers: no blanks,
// no plus, no hexadecimal, and never out of range.
bool ParsePlainInteger(std::string_view text, int32_t& value)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative)
        ++at;
    int32_t magnitude = 0;
    if (ReadPlainDigits(at, end, magnitude) != end)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

// A plain decimal (ReadPlainDecimal) after an optional minus, as the program writes times.
bool ParsePlainDecimal(std::string_view text, char separator, char otherSeparator, double& value)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative)
        ++at;
    double magnitude = 0;
    if (ReadPlainDecimal(at, end, separator, otherSeparator, magnitude) != end)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ParseDecimal(std::string_view text, int32_t& value)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

// The significant digits and decimal exponent of a positive finite value rounded to 15 significant digits,
// trailing zeros dropped.
struct SignificantDigits
{
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Reads the digits and exponent of std::to_chars's scientific form ("d.ddde-05").
void ReadScientific(const char* text, const char* end, SignificantDigits& rounded)
{
    rounded.count = 0;
    for (; text != end && *text != 'e'; ++text)
        if (IsDigit(*text))
            rounded.digits[rounded.count++] = *text;
    while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    ++text;
    if (*text == '+')
        ++text;
    std::from_chars(text, end, rounded.exponent);
}

// The rounding of a value in [1e-5, 1e15) to 15 significant digits, worked out exactly in integers: the value is
// m / 2^shift with a 53-bit m, so value * 10^k is m * 10^k / 2^shift, which fits in 128 bits, and the bits shifted
// out decide the rounding (to even on a tie, as the library rounds). About ten times quicker than the library's
// shortest digits, and saving a million records writes a million times. False outside that range.
bool RoundTo15DigitsExactly(double magnitude, SignificantDigits& rounded)
{
    if (!(magnitude >= 1e-5 && magnitude < 1e15))
        return false;
    static constexpr uint64_t PowersOfTen[] = {1,
                                               10,
                                               100,
                                               1000,
                                               10000,
                                               100000,
                                               1000000,
                                               10000000,
                                               100000000,
                                               1000000000,
                                               10000000000,
                                               100000000000,
                                               1000000000000,
                                               10000000000000,
                                               100000000000000,
                                               1000000000000000,
                                               10000000000000000,
                                               100000000000000000,
                                               1000000000000000000,
                                               10000000000000000000u};
    constexpr uint64_t Smallest15Digits = 100000000000000;
    int binaryExponent = 0;
    const auto mantissa = static_cast<uint64_t>(std::ldexp(std::frexp(magnitude, &binaryExponent), 53));
    const int shift = 53 - binaryExponent; // 3 to 70 in this range
    __extension__ typedef unsigned __int128 Wide;
    const Wide shiftedOut = (Wide{1} << shift) - 1;
    const Wide half = Wide{1} << (shift - 1);
    // The decimal exponent from the binary one (1233 / 4096 is just below log10 2), one too small at times.
    int exponent = ((binaryExponent - 1) * 1233) >> 12;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 14 - exponent;
        if (scale < 0)
            return false;
        if (scale > 19) {
            ++exponent;
            continue;
        }
        const Wide product = Wide{mantissa} * PowersOfTen[scale];
        if ((product >> shift) >= 10 * Smallest15Digits) {
            ++exponent;
            continue;
        }
        const auto whole = static_cast<uint64_t>(product >> shift);
        if (whole < Smallest15Digits) {
            --exponent;
            continue;
        }
        const Wide rest = product & shiftedOut;
        uint64_t digits = whole + (rest > half || (rest == half && (whole & 1) != 0) ? 1 : 0);
        if (digits == 10 * Smallest15Digits) {
            digits = Smallest15Digits;
            ++exponent;
        }
        char* const end = std::to_chars(rounded.digits, rounded.digits + sizeof rounded.digits, digits).ptr;
        rounded.count = static_cast<int>(end - rounded.digits);
        while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0')
            --rounded.count;
        rounded.exponent = exponent;
        return true;
    }
    return false;
}

SignificantDigits RoundTo15Digits(double magnitude)
{
    SignificantDigits rounded;
    if (RoundTo15DigitsExactly(magnitude, rounded))
        return rounded;
    // The shortest digits that read back as the same value. When there are 15 or fewer, no other number of 15
    // digits lies as close to the value, so they are its rounding to 15 digits; only longer ones need rounding.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    ReadScientific(buffer, result.ptr, rounded);
    if (rounded.count > 15) {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
        ReadScientific(buffer, result.ptr, rounded);
    }
    return rounded;
}

char* Copy(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

bool TryStrToInt(std::string_view text, int32_t& value)
{
    if (ParsePlainInteger(text, value))
        return true;
    text = TrimLeadingBlanks(text);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return ParseHexPattern(text.substr(prefix.size()), value);
    }
    return ParseDecimal(text, value);
}

char* WriteFloatText(char* out, double value, char decimalSeparator)
{
    if (std::isnan(value))
        return Copy(out, "NAN");
    if (std::isinf(value))
        return Copy(out, value < 0 ? "-INF" : "INF");
    if (value == 0)
        return Copy(out, "0");

    const SignificantDigits rounded = RoundTo15Digits(std::fabs(value));
    const std::string_view digits(rounded.digits, static_cast<std::size_t>(rounded.count));
    const int exponent = rounded.exponent;
    if (value < 0)
        *out++ = '-';

    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = decimalSeparator;
            out = std::fill_n(out, -exponent - 1, '0');
            return Copy(out, digits);
        }
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits)
            return std::fill_n(Copy(out, digits), integerDigits - digits.size(), '0');
        out = Copy(out, digits.substr(0, integerDigits));
        *out++ = decimalSeparator;
        return Copy(out, digits.substr(integerDigits));
    }

    *out++ = digits.front();
    if (digits.size() > 1) {
        *out++ = decimalSeparator;
        out = Copy(out, digits.substr(1));
    }
    *out++ = 'E';
    return std::to_chars(out, out + 8, exponent).ptr;
}

std::string FloatToStr(double value, char decimalSeparator)
{
    char text[FloatTextSize];
    return std::string(text, WriteFloatText(text, value, decimalSeparator));
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    double value = 0;
    if (!TryStrToFloat(text, decimalSeparator, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

bool TryStrToFloat(std::string_view text, char decimalSeparator, double& value)
{
    if (ParsePlainDecimal(text, decimalSeparator, decimalSeparator, value))
        return true;
    std::string_view rest = TrimBlanks(text);
    // Rebuilt with a point, so that the conversion itself never depends on any locale.
    std::string normalized;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        if (rest.front() == '-')
            normalized += '-';
        rest.remove_prefix(1);
    }
    size_t mantissaDigits = 0;
    while (!rest.empty() && IsDigit(rest.front())) {
        normalized += rest.front();
        rest.remove_prefix(1);
        ++mantissaDigits;
    }
    if (!rest.empty() && rest.front() == decimalSeparator) {
        normalized += '.';
        rest.remove_prefix(1);
        while (!rest.empty() && IsDigit(rest.front())) {
            normalized += rest.front();
            rest.remove_prefix(1);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e')) {
        normalized += 'e';
        rest.remove_prefix(1);
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            normalized += rest.front();
            rest.remove_prefix(1);
        }
        size_t exponentDigits = 0;
        while (!rest.empty() && IsDigit(rest.front())) {
            normalized += rest.front();
            rest.remove_prefix(1);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (!rest.empty())
        return false;

    double parsed = 0;
    const char* begin = normalized.data();
    const char* end = begin + normalized.size();
    const auto [stop, error] = std::from_chars(begin, end, parsed, std::chars_format::general);
    if (error != std::errc{} || stop != end)
        return false;
    value = parsed;
    return true;
}

bool TryStrToFloatEitherSeparator(std::string_view text, double& value)
{
    // With a single separator, either reading takes it as the text itself would choose.
    if (ParsePlainDecimal(text, '.', ',', value))
        return true;
    return TryStrToFloat(text, text.find(',') != std::string_view::npos ? ',' : '.', value);
}

std::string IntToStr(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
