#include "report/ReportTimes.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/AsciiText.h"
#include "platform/TDateTime.h"

namespace {

constexpr int64_t kSecondsPerDay = MsPerDay / 1000;

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

double RoundTime(int32_t n, double time)
{
    if (n <= 0)
        return time;
    const int64_t step = static_cast<int64_t>(n) * 60;
    // The quotient in extended precision, so that a duration that is an exact half step stays an exact half.
    const long double quotient = static_cast<long double>(time) * kSecondsPerDay / step;
    // Beyond this the step lies below the precision of the duration itself: there is nothing to round.
    const long double limit = static_cast<long double>(std::numeric_limits<int64_t>::max()) / step;
    if (!std::isfinite(quotient) || std::fabs(quotient) >= limit)
        return time;
    const int64_t steps = static_cast<int64_t>(std::nearbyint(quotient)); // ties to even in the default mode
    const int64_t seconds = steps * step;
    return static_cast<double>(static_cast<long double>(seconds) / kSecondsPerDay);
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
    if (!std::isfinite(time))
        return "0:00:00";
    // Rounded to the millisecond as a whole, so that a sum a hair below a full day shows 24:00:00 rather than
    // losing the day; the hours are not held in a small count either.
    const long double milliseconds = std::round(std::fabs(static_cast<long double>(time)) * MsPerDay);
    if (milliseconds >= static_cast<long double>(std::numeric_limits<int64_t>::max()))
        return "0:00:00";
    const int64_t total = static_cast<int64_t>(milliseconds);
    const int64_t seconds = total / 1000;
    std::string text = time < 0 && seconds > 0 ? "-" : "";
    text += std::to_string(seconds / 3600);
    text += ':' + TwoDigits(static_cast<int>(seconds / 60 % 60)) + ':' + TwoDigits(static_cast<int>(seconds % 60));
    return text;
}

std::string ReportTimeText(double time)
{
    const TimeParts parts = DecodeTime(time);
    return TwoDigits(parts.hour) + ':' + TwoDigits(parts.minute) + ':' + TwoDigits(parts.second);
}
