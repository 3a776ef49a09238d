#include "platform/FormatSettings.h"

#include <cctype>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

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
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '"' || c == '\'';
}

void AppendLiteral(std::string& pattern, char c)
{
    if (c == '"')
        pattern += "'\"'";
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

void ApplyTimeLocale(FormatSettings& formats, const std::string& name)
{
    const LocaleHandle locale(LC_TIME_MASK, name);
    if (!locale)
        return;
    if (const auto date = ConvertFormat(ExpandComposites(locale.Item(D_FMT), {}), false)) {
        formats.ShortDateFormat = date->pattern;
        if (date->separator)
            formats.DateSeparator = date->separator;
    }
    const std::string twelveHour = locale.Item(T_FMT_AMPM);
    if (const auto time = ConvertFormat(ExpandComposites(locale.Item(T_FMT), twelveHour), true)) {
        formats.LongTimeFormat = time->pattern;
        if (time->separator)
            formats.TimeSeparator = time->separator;
    }
    // A locale without markers has no 12-hour texts; keep "AM" and "PM" so a marker is never empty.
    const std::string am = locale.Item(AM_STR);
    const std::string pm = locale.Item(PM_STR);
    if (!am.empty() && !pm.empty()) {
        formats.TimeAMString = am;
        formats.TimePMString = pm;
    }
}

void ApplyNumericLocale(FormatSettings& formats, const std::string& name)
{
    const LocaleHandle locale(LC_NUMERIC_MASK, name);
    if (!locale)
        return;
    // The separator is one character in the files; a multi-byte one keeps the point.
    const std::string radix = locale.Item(RADIXCHAR);
    if (radix.size() == 1)
        formats.DecimalSeparator = radix[0];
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
    FormatSettings formats;
    ApplyTimeLocale(formats, timeLocale);
    ApplyNumericLocale(formats, numericLocale);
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
