#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/Errors.h"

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

// The digits and decimal exponent of a value rounded to 15 significant digits, trailing zeros dropped.
struct SignificantDigits
{
    std::string digits;
    int exponent = 0;
};

SignificantDigits RoundTo15Digits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    SignificantDigits rounded;
    for (char c : text.substr(0, e))
        if (IsDigit(c))
            rounded.digits += c;
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), rounded.exponent);
    return rounded;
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
    text = TrimLeadingBlanks(text);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return ParseHexPattern(text.substr(prefix.size()), value);
    }
    return ParseDecimal(text, value);
}

std::string FloatToStr(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const SignificantDigits rounded = RoundTo15Digits(std::fabs(value));
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;
    std::string text = value < 0 ? "-" : "";

    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            text.append(static_cast<size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += decimalSeparator;
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }

    text += digits.front();
    if (digits.size() > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    text += 'E';
    text += IntToStr(exponent);
    return text;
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
    return TryStrToFloat(text, text.find(',') != std::string_view::npos ? ',' : '.', value);
}

std::string IntToStr(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
