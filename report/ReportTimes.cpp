#include "report/ReportTimes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "platform/AsciiText.h"
#include "platform/TDateTime.h"

namespace {

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The nearest whole number, halves to the even one, as nearbyint gives in the default rounding mode but without
// its cost of keeping the mode. The magnitude is below 2^63.
int64_t NearestHalfToEven(long double value)
{
    int64_t whole = static_cast<int64_t>(value);
    // Exact: the long double holds every bit of both.
    const long double fraction = value - static_cast<long double>(whole);
    if (fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0))
        ++whole;
    else if (fraction < -0.5L || (fraction == -0.5L && (whole & 1) != 0))
        --whole;
    return whole;
}

} // namespace

double RoundTime(int32_t n, double time)
{
    if (n <= 0)
        return time;
    const int64_t step = static_cast<int64_t>(n) * 60;
    // The quotient in extended precision, so that a duration that is an exact half step stays an exact half.
    const long double quotient = static_cast<long double>(time) * (MsPerDay / 1000) / step;
    // Beyond this the step lies below the precision of the duration itself: there is nothing to round.
    const long double limit = static_cast<long double>(std::numeric_limits<int64_t>::max()) / step;
    if (!std::isfinite(quotient) || std::fabs(quotient) >= limit)
        return time;
    const int64_t steps = NearestHalfToEven(quotient);
    const int64_t seconds = steps * step;
    return static_cast<double>(static_cast<long double>(seconds) / (MsPerDay / 1000));
}

std::string PadRight(const std::string& text, int32_t width)
{
    if (width <= 0)
        return {};
    std::size_t end = 0;
    int32_t count = 0;
    while (end < text.size() && count < width) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end]))
            ++end;
        ++count;
    }
    std::string result = text.substr(0, end);
    result.append(static_cast<std::size_t>(width - count), ' ');
    return result;
}

std::string FormatTotalTime(double time)
{
    char text[kTotalTimeRoom];
    return std::string(text, WriteTotalTime(text, time));
}

char* WriteTotalTime(char* out, double time)
{
    constexpr std::string_view zero = "0:00:00";
    if (!std::isfinite(time))
        return std::copy(zero.begin(), zero.end(), out);
    // Rounded to the millisecond as a whole, so that a sum a hair below a full day shows 24:00:00 rather than
    // losing the day; the hours are not held in a small count either.
    // Anything that would round to the largest int64_t or beyond is out of range.
    const long double milliseconds = std::fabs(static_cast<long double>(time)) * MsPerDay;
    if (milliseconds >= 0x1p63L - 1.5L)
        return std::copy(zero.begin(), zero.end(), out);
    int64_t total = static_cast<int64_t>(milliseconds);
    if (milliseconds - static_cast<long double>(total) >= 0.5L) // halves away from zero
        ++total;
    const int64_t seconds = total / 1000;
    if (time < 0 && seconds > 0)
        *out++ = '-';
    out = std::to_chars(out, out + 20, seconds / 3600).ptr;
    const int64_t minute = seconds / 60 % 60;
    const int64_t second = seconds % 60;
    *out++ = ':';
    *out++ = static_cast<char>('0' + minute / 10);
    *out++ = static_cast<char>('0' + minute % 10);
    *out++ = ':';
    *out++ = static_cast<char>('0' + second / 10);
    *out++ = static_cast<char>('0' + second % 10);
    return out;
}

std::string ReportTimeText(double time)
{
    const TimeParts parts = DecodeTime(time);
    return TwoDigits(parts.hour) + ':' + TwoDigits(parts.minute) + ':' + TwoDigits(parts.second);
}
