#pragma once
// The user's date, time and number formats, read once from the environment's locale.
//
// Pattern language (shared by dates and times):
//   d dd       day of month without / with leading zero
//   m mm       month in a date pattern; minutes in a time pattern
//   yy yyyy    two / four digit year
//   h hh       hours without / with leading zero (1..12 when the pattern holds an AM/PM marker)
//   n nn       minutes (also allowed in time patterns)
//   s ss       seconds
//   AMPM       the user's AM or PM marker, which makes the hours run 1..12
//   /          the user's date separator
//   :          the user's time separator
//   "..." '...' literal text; any other character stands for itself
#include <string>

#include "platform/Weekdays.h"

// The locale's own descriptions of its formats, strftime-style, as the C library gives them.
struct LocaleItems
{
    std::string dateFormat = "%m/%d/%y";
    std::string timeFormat = "%H:%M:%S";
    std::string twelveHourFormat = "%I:%M:%S %p";
    std::string am = "AM";
    std::string pm = "PM";
    std::string radix = ".";
    Weekday firstDayOfWeek = Weekday::Sunday;
};

struct FormatSettings
{
    std::string ShortDateFormat = "mm/dd/yy";
    std::string LongTimeFormat = "hh:mm:ss";
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    // Where the locale's weeks begin; the report's weeks begin there unless the settings say otherwise.
    Weekday FirstDayOfWeek = Weekday::Sunday;

    // The formats of the locale the environment names (LC_ALL, LC_TIME, LC_NUMERIC, LANG), read without
    // touching the process's C locale.
    static FormatSettings FromEnvironment();
    // The formats of named locales, e.g. "en_US.UTF-8" for times and dates and "de_DE.UTF-8" for numbers.
    static FormatSettings FromLocale(const std::string& timeLocale, const std::string& numericLocale);
    // The formats the items describe. Fields our patterns cannot show (names of days or months) give the C
    // locale's date or time format; a time format that would not read back gives a numeric one.
    static FormatSettings FromLocaleItems(const LocaleItems& items);
};

// The process-wide formats in force. Read from the environment on first use; tests and the report replace them.
FormatSettings& UserFormats();

// Puts a fixed long time format in force for as long as it lives, and the previous one back after.
class LongTimeFormatOverride
{
public:
    explicit LongTimeFormatOverride(const std::string& pattern);
    ~LongTimeFormatOverride();
    LongTimeFormatOverride(const LongTimeFormatOverride&) = delete;
    LongTimeFormatOverride& operator=(const LongTimeFormatOverride&) = delete;

private:
    std::string saved_;
};
