#pragma once
// Tests and small helpers for the ASCII that the data files, TY.ini and the format patterns are written in.
// Not <cctype>: its answers follow the C locale, and no file format may depend on that.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Milliseconds in a day: a TDateTime's fraction of a day times this is the time of day.
constexpr int64_t MsPerDay = 86400000;

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper-cases the ASCII letters only; every other byte, UTF-8 included, stays as it is.
inline std::string AsciiUpperCase(std::string text)
{
    for (char& c : text)
        c = UpperAscii(c);
    return text;
}

inline std::string_view TrimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

inline std::string_view TrimBlanks(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// A number written in ASCII digits only, without a sign or blanks; nothing for any other text or one too large.
inline std::optional<int> AsciiNumber(std::string_view digits)
{
    int value = 0;
    for (const char digit : digits)
        if (!IsDigit(digit))
            return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The last two decimal digits of a non-negative value, with a leading zero.
inline std::string TwoDigits(int value)
{
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// A format pattern's quoted text: a '"' or a '\'' opens it and the same mark closes it; an unclosed quote runs to
// the end of the pattern.
constexpr bool IsQuoteMark(char c)
{
    return c == '"' || c == '\'';
}

struct QuotedLiteral
{
    std::string_view text; // between the marks
    std::size_t next;      // where the pattern goes on after the closing mark
};

// The quoted text whose opening mark stands at pattern[start].
constexpr QuotedLiteral ScanQuotedLiteral(std::string_view pattern, std::size_t start)
{
    const std::size_t close = pattern.find(pattern[start], start + 1);
    if (close == std::string_view::npos)
        return {pattern.substr(start + 1), pattern.size()};
    return {pattern.substr(start + 1, close - start - 1), close + 1};
}
