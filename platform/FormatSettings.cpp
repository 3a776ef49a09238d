#include "platform/FormatSettings.h"

#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

#include "platform/AsciiText.h"
#include "platform/TDateTime.h"

namespace {

// A locale opened for reading its formats only; the process's own locale is never changed.
class LocaleHandle
{
public:
    LocaleHandle(int categoryMask, const std::string& name) : handle_(newlocale(categoryMask, name.c_str(), nullptr)) {}
    ~LocaleHandle()
    {
        if (handle_)
            freelocale(handle_);
    }
    LocaleHandle(const LocaleHandle&) = delete;
    LocaleHandle& operator=(const LocaleHandle&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    std::string Item(nl_item item) const { return nl_langinfo_l(item, handle_); }
    // The C library gives a day the week is counted from, as a date number such as 19971130, and the first day
    // of the week as a day 1 to 7 counted from it.
    Weekday FirstWeekday() const
    {
        const auto base =
            static_cast<int32_t>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, handle_)));
        const int32_t offset = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, handle_)[0]);
        const int32_t year = base / 10000, month = base / 100 % 100, day = base % 100;
        if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || offset < 1 || offset > 7)
            return Weekday::Sunday;
        const int32_t baseDay = DayNumber(EncodeDate(year, month, day));
        return WeekdayOf(baseDay + offset - 1);
    }

private:
    locale_t handle_;
};

// A strftime format turned into our pattern language, with the separator found between its fields.
struct ConvertedFormat
{
    std::string pattern;
    char separator = 0;
};

bool IsPatternLetter(char c)
{
    return IsAsciiLetter(c) || IsQuoteMark(c);
}

void AppendLiteral(std::string& pattern, char c)
{
    if (c == '"')
        pattern += "'\"'";
    else if (IsPatternLetter(c) && !pattern.empty() && pattern.back() == '"')
        pattern.insert(pattern.size() - 1, 1, c); // extends the quoted text just before
    else if (IsPatternLetter(c))
        pattern += std::string("\"") + c + "\"";
    else
        pattern += c;
}

// Expands the composite conversions into their parts so that the converter sees plain fields only.
std::string ExpandComposites(const std::string& format, const std::string& twelveHourFormat)
{
    std::string expanded;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            expanded += format[i];
            continue;
        }
        char conversion = format[++i];
        // The E and O modifiers only pick alternative digits or eras; the field is the same.
        if ((conversion == 'E' || conversion == 'O') && i + 1 < format.size())
            conversion = format[++i];
        switch (conversion) {
        case 'T':
            expanded += "%H:%M:%S";
            break;
        case 'R':
            expanded += "%H:%M";
            break;
        case 'r':
            expanded += twelveHourFormat.empty() || twelveHourFormat.find("%r") != std::string::npos ? "%I:%M:%S %p"
                                                                                                     : twelveHourFormat;
            break;
        case 'D':
            expanded += "%m/%d/%y";
            break;
        case 'F':
            expanded += "%Y-%m-%d";
            break;
        default:
            expanded += '%';
            expanded += conversion;
        }
    }
    return expanded;
}

// Converts a strftime date or time format. Returns nothing when it holds a field the pattern language cannot
// express (names of days or months, time zones), so that the caller can fall back to a numeric format.
// Minutes are "mm" in a time pattern, as users know them, but "nn" in a date pattern where "mm" is the month.
std::optional<ConvertedFormat> ConvertFormat(const std::string& format, bool isTimeFormat)
{
    ConvertedFormat result;
    bool afterField = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            // The first one-character gap between two fields is the separator the user types.
            const bool separatorCandidate = afterField && format[i] != ' ' && result.separator == 0 &&
                                            i + 1 < format.size() && format[i + 1] == '%';
            if (separatorCandidate)
                result.separator = format[i];
            AppendLiteral(result.pattern, format[i]);
            afterField = false;
            continue;
        }
        if (i + 1 == format.size())
            return std::nullopt;
        char conversion = format[++i];
        // glibc's flags for padding ("%-d", "%_H", "%0e"): a "-" drops the leading zero, the others keep it.
        bool unpadded = false;
        while (
            (conversion == '-' || conversion == '_' || conversion == '0' || conversion == '^' || conversion == '#') &&
            i + 1 < format.size()) {
            unpadded = unpadded || conversion == '-';
            conversion = format[++i];
        }
        if ((conversion == 'E' || conversion == 'O') && i + 1 < format.size())
            conversion = format[++i];
        switch (conversion) {
        case 'd':
            result.pattern += unpadded ? "d" : "dd";
            break;
        case 'e':
            result.pattern += "d";
            break;
        case 'm':
            result.pattern += unpadded ? "m" : "mm";
            break;
        case 'y':
            result.pattern += "yy";
            break;
        case 'Y':
            result.pattern += "yyyy";
            break;
        case 'H':
        case 'I':
            result.pattern += unpadded ? "h" : "hh";
            break;
        case 'k':
        case 'l':
            result.pattern += "h";
            break;
        case 'M':
            result.pattern += isTimeFormat ? (unpadded ? "m" : "mm") : (unpadded ? "n" : "nn");
            break;
        case 'S':
            result.pattern += unpadded ? "s" : "ss";
            break;
        case 'p':
        case 'P':
            result.pattern += "AMPM";
            break;
        case '%':
            result.pattern += '%';
            afterField = false;
            continue;
        default:
            return std::nullopt;
        }
        afterField = conversion != 'p' && conversion != 'P';
    }
    return result;
}

bool IsBlankText(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Time texts are read back (a running activity's time is read from its row at every tick), so they must hold the
// seconds, and reading knows only hours, minutes and seconds in that order, one punctuation mark between them and a
// marker before or after. A locale whose time format writes anything else, such as unit words after the numbers or
// no seconds, gets that numeric form instead.
std::string ReadableTimeFormat(const std::string& format)
{
    std::string gap;
    char separator = 0;
    int numericFields = 0;
    bool markerFirst = false;
    bool hasMarker = false;
    bool readable = true;
    for (size_t i = 0; i < format.size() && readable; ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            gap += format[i];
            continue;
        }
        char conversion = format[++i];
        while (
            (conversion == '-' || conversion == '_' || conversion == '0' || conversion == 'E' || conversion == 'O') &&
            i + 1 < format.size())
            conversion = format[++i];
        if (conversion == 'p' || conversion == 'P') {
            readable = IsBlankText(gap) && !hasMarker;
            hasMarker = true;
            markerFirst = numericFields == 0;
        } else {
            static const std::string kOrder[] = {"HIkl", "M", "S"};
            readable = numericFields < 3 && kOrder[numericFields].find(conversion) != std::string::npos;
            if (numericFields > 0) {
                readable = readable && gap.size() == 1 && std::ispunct(static_cast<unsigned char>(gap[0])) &&
                           (separator == 0 || gap[0] == separator);
                separator = gap.empty() ? separator : gap[0];
            } else {
                readable = readable && IsBlankText(gap);
            }
            ++numericFields;
        }
        gap.clear();
    }
    if (readable && IsBlankText(gap) && numericFields == 3)
        return format;
    if (!hasMarker)
        return "%H:%M:%S";
    return markerFirst ? "%p %I:%M:%S" : "%I:%M:%S %p";
}

LocaleItems ReadLocaleItems(const std::string& timeLocale, const std::string& numericLocale)
{
    LocaleItems items; // the C locale's, for a locale that cannot be loaded
    if (const LocaleHandle locale(LC_TIME_MASK, timeLocale); locale) {
        items.dateFormat = locale.Item(D_FMT);
        items.timeFormat = locale.Item(T_FMT);
        items.twelveHourFormat = locale.Item(T_FMT_AMPM);
        items.am = locale.Item(AM_STR);
        items.pm = locale.Item(PM_STR);
        items.firstDayOfWeek = locale.FirstWeekday();
    }
    if (const LocaleHandle locale(LC_NUMERIC_MASK, numericLocale); locale)
        items.radix = locale.Item(RADIXCHAR);
    return items;
}

// The first variable that is set and not empty, in the order the C library itself honours them.
std::string LocaleNameFor(const char* category)
{
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

} // namespace

FormatSettings FormatSettings::FromEnvironment()
{
    return FromLocale(LocaleNameFor("LC_TIME"), LocaleNameFor("LC_NUMERIC"));
}

FormatSettings FormatSettings::FromLocale(const std::string& timeLocale, const std::string& numericLocale)
{
    return FromLocaleItems(ReadLocaleItems(timeLocale, numericLocale));
}

FormatSettings FormatSettings::FromLocaleItems(const LocaleItems& items)
{
    FormatSettings formats;
    if (const auto date = ConvertFormat(ExpandComposites(items.dateFormat, {}), false)) {
        formats.ShortDateFormat = date->pattern;
        if (date->separator)
            formats.DateSeparator = date->separator;
    }
    const std::string time = ReadableTimeFormat(ExpandComposites(items.timeFormat, items.twelveHourFormat));
    if (const auto converted = ConvertFormat(time, true)) {
        formats.LongTimeFormat = converted->pattern;
        if (converted->separator)
            formats.TimeSeparator = converted->separator;
    }
    // A locale without markers has no 12-hour texts; keep "AM" and "PM" so a marker is never empty.
    if (!items.am.empty() && !items.pm.empty()) {
        formats.TimeAMString = items.am;
        formats.TimePMString = items.pm;
    }
    // The separator is one character in the files; a multi-byte one keeps the point.
    if (items.radix.size() == 1)
        formats.DecimalSeparator = items.radix[0];
    formats.FirstDayOfWeek = items.firstDayOfWeek;
    return formats;
}

FormatSettings& UserFormats()
{
    static FormatSettings formats = FormatSettings::FromEnvironment();
    return formats;
}

LongTimeFormatOverride::LongTimeFormatOverride(const std::string& pattern) : saved_(UserFormats().LongTimeFormat)
{
    UserFormats().LongTimeFormat = pattern;
}

LongTimeFormatOverride::~LongTimeFormatOverride()
{
    UserFormats().LongTimeFormat = saved_;
}
