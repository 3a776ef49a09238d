/*
 * Converts between the stored day count and calendar or clock parts. Dates go through a count of
 * days from the Unix epoch, made by the civil conversions and shifted by kEpochOffset; times are
 * the fraction of a day, taken through whole milliseconds.
 */
#include "platform/TDateTime.h"

#include <cmath>

#include "platform/AsciiText.h"

namespace {

// Days from 1 March of year 0 (proleptic Gregorian) to a civil date, after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February belong to the year before, so that a leap day falls last in the shifted
    // year and needs no case of its own.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Subtracting 719468 makes the count start at the Unix epoch, which gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

DateParts CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return DateParts{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 30 December 1899 counted from the Unix epoch.
constexpr int64_t kEpochOffset = -25569;

} // namespace

TDateTime EncodeDate(int year, int month, int day)
{
    // Subtracting the negative offset moves the count to the program's epoch: the Unix epoch gives
    // 25569, the program's own epoch 0.
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               kEpochOffset);
}

bool IsValidDate(int year, int month, int day)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // Century years are leap only when divisible by 400: 1900 is not, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= (month == 2 && leap ? 29 : days[month - 1]);
}

DateParts DecodeDate(TDateTime value)
{
    return CivilFromDays(static_cast<int64_t>(std::trunc(value)) + kEpochOffset);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / static_cast<double>(MsPerDay);
}

TimeParts DecodeTime(TDateTime value)
{
    // Nearest millisecond of the fraction; a negative value counts its time of day from its own midnight.
    const double fraction = std::fabs(value - std::trunc(value));
    // The modulo turns a fraction that rounds up to a whole day into midnight, so the hour never
    // reaches 24.
    int64_t ms = std::llround(fraction * static_cast<double>(MsPerDay)) % MsPerDay;
    TimeParts parts;
    parts.hour = static_cast<int>(ms / 3600000);
    parts.minute = static_cast<int>(ms / 60000 % 60);
    parts.second = static_cast<int>(ms / 1000 % 60);
    parts.millisecond = static_cast<int>(ms % 1000);
    return parts;
}

int32_t DayNumber(TDateTime value)
{
    return static_cast<int32_t>(std::trunc(value));
}
