/*
 * Formats and parses dates, times and durations with the user's format settings. One pattern
 * walker formats all three kinds; they differ in what "m" means, whether hours print on a 12-hour
 * clock and whether hours pass 23. ReadTime reads hours with optional minutes, seconds and
 * milliseconds and an AM/PM marker before or after them; ReadDate takes the field order and
 * literals of the short date pattern from LayoutOf. The Try functions report failure with false,
 * the Str functions throw EConvertError instead.
 */
#include "platform/TimeText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // An empty prefix never matches; otherwise an empty user AM string in ReadMarker would match
    // every text and read it as AM.
    if (prefix.empty() || text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i]))
            return false;
    return true;
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
}

bool Consume(std::string_view& text, std::string_view expected)
{
    // An empty expected text counts as not consumed, so a caller's test of the result only passes
    // on real text.
    if (expected.empty() || !text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// Reads a run of decimal digits. Long runs fail rather than overflow; no field needs more than four digits.
bool ReadNumber(std::string_view& text, int& value, int* digitCount = nullptr)
{
    size_t count = 0;
    value = 0;
    while (count < text.size() && IsDigit(text[count])) {
        // At most nine digits are taken; a tenth fails, so 999999999 is the largest value and
        // always fits an int.
        if (count == 9)
            return false;
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count == 0)
        return false;
    text.remove_prefix(count);
    if (digitCount)
        *digitCount = static_cast<int>(count);
    return true;
}

std::string Digits(int64_t value, int minimumWidth)
{
    // The sign is written before the padding: Digits(-7, 2) gives "-07".
    std::string text = IntToStr(value < 0 ? -value : value);
    if (text.size() < static_cast<size_t>(minimumWidth))
        text.insert(0, static_cast<size_t>(minimumWidth) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

size_t RunLength(const std::string& pattern, size_t start, size_t maximum)
{
    size_t length = 1;
    // Letters compare without case, and a run stops at the maximum: "dddd" with maximum 2 is read
    // as two runs of "dd".
    while (length < maximum && start + length < pattern.size() &&
           LowerAscii(pattern[start + length]) == LowerAscii(pattern[start]))
        ++length;
    return length;
}

bool HasAmPmMarker(const std::string& pattern)
{
    size_t i = 0;
    while (i < pattern.size()) {
        // Quoted text is skipped, so an "ampm" inside quotes does not make the pattern 12-hour.
        if (IsQuoteMark(pattern[i]))
            i = ScanQuotedLiteral(pattern, i).next;
        else if (StartsWithIgnoringCase(std::string_view(pattern).substr(i), "ampm"))
            return true;
        else
            ++i;
    }
    return false;
}

// The first run of a field letter outside quoted text, or 0 when the pattern has none.
size_t FieldRunLength(const std::string& pattern, char field)
{
    size_t i = 0;
    while (i < pattern.size()) {
        if (IsQuoteMark(pattern[i]))
            i = ScanQuotedLiteral(pattern, i).next;
        else if (StartsWithIgnoringCase(std::string_view(pattern).substr(i), "ampm"))
            i += 4;
        else if (LowerAscii(pattern[i]) == field)
            return RunLength(pattern, i, 2);
        else
            ++i;
    }
    return 0;
}

enum class Value
{
    Date,     // "m" is the month
    Time,     // the time of day; "m" is the minutes
    Duration, // hours counted on past 24, no AM/PM marker
};

// One formatter for dates, times and durations.
std::string FormatPattern(const std::string& pattern, TDateTime value, Value kind)
{
    const FormatSettings& formats = UserFormats();
    const bool mMeansMinutes = kind != Value::Date;
    const bool duration = kind == Value::Duration;
    const DateParts date = DecodeDate(value);
    TimeParts time = DecodeTime(value);
    int64_t hours = time.hour;
    if (duration) {
        // A duration's hours come from the whole absolute value, days included: 1.5 days gives 36
        // hours, and -0.25 gives "-" then 6 hours.
        const int64_t ms = std::llround(std::fabs(value) * static_cast<double>(MsPerDay));
        hours = ms / 3600000;
        time.minute = static_cast<int>(ms / 60000 % 60);
        time.second = static_cast<int>(ms / 1000 % 60);
    }
    const bool twelveHour = !duration && HasAmPmMarker(pattern);

    std::string text = duration && value < 0 ? "-" : "";
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsQuoteMark(c)) {
            const QuotedLiteral quoted = ScanQuotedLiteral(pattern, i);
            text += quoted.text;
            i = quoted.next;
            continue;
        }
        if (StartsWithIgnoringCase(std::string_view(pattern).substr(i), "ampm")) {
            // A duration drops the marker but still skips its four letters.
            if (!duration)
                text += time.hour < 12 ? formats.TimeAMString : formats.TimePMString;
            i += 4;
            continue;
        }
        const char letter = LowerAscii(c);
        const bool field =
            letter == 'd' || letter == 'm' || letter == 'y' || letter == 'h' || letter == 'n' || letter == 's';
        if (!field) {
            // "/" and ":" stand for the user's separators; any other letter is copied as it is.
            text += c == '/' ? formats.DateSeparator : c == ':' ? formats.TimeSeparator : c;
            ++i;
            continue;
        }
        // "y" runs up to four letters, others up to two; a longer run starts a new field, so "ddd"
        // prints the day twice.
        const size_t run = RunLength(pattern, i, letter == 'y' ? 4 : 2);
        const bool padded = run >= 2;
        int number = 0;
        switch (letter) {
        case 'd':
            number = date.day;
            break;
        case 'm':
            number = mMeansMinutes ? time.minute : date.month;
            break;
        case 'h':
            // On a 12-hour clock hour 0 prints as 12 and 13 as 1.
            number = twelveHour ? (time.hour % 12 == 0 ? 12 : time.hour % 12) : time.hour;
            break;
        case 'n':
            number = time.minute;
            break;
        case 's':
            number = time.second;
            break;
        case 'y':
            break;
        }
        if (letter == 'y')
            text += run <= 2 ? TwoDigits(date.year % 100) : Digits(date.year, 4);
        else if (letter == 'h' && duration)
            text += Digits(hours, padded ? 2 : 1);
        else
            text += padded ? TwoDigits(number) : IntToStr(number);
        i += run;
    }
    return text;
}

enum class Marker
{
    None,
    AM,
    PM
};

// The user's own markers or "AM" and "PM", in any letter case.
Marker ReadMarker(std::string_view& text)
{
    const FormatSettings& formats = UserFormats();
    // The user's own markers are tried first, then the plain English ones.
    const std::pair<std::string_view, Marker> candidates[] = {
        {formats.TimeAMString, Marker::AM}, {formats.TimePMString, Marker::PM}, {"AM", Marker::AM}, {"PM", Marker::PM}};
    for (const auto& [marker, meaning] : candidates) {
        if (StartsWithIgnoringCase(text, marker)) {
            text.remove_prefix(marker.size());
            return meaning;
        }
    }
    return Marker::None;
}

// A time of day, or with `duration` hours past 23 and no AM/PM marker.
bool ReadTime(std::string_view text, TDateTime& value, bool duration)
{
    const FormatSettings& formats = UserFormats();
    const std::string_view timeSeparator(&formats.TimeSeparator, 1);
    const std::string_view decimalSeparator(&formats.DecimalSeparator, 1);

    SkipBlanks(text);
    // The marker may lead ("PM 3:15") or trail ("3:15 PM"); in a duration none is read, so a
    // marker there is rejected as leftover text.
    Marker marker = duration ? Marker::None : ReadMarker(text);
    int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    SkipBlanks(text);
    if (!ReadNumber(text, hours))
        return false;
    // Each later field is read only after the one before it, so "3" alone reads as 3:00:00.
    if (Consume(text, timeSeparator)) {
        SkipBlanks(text);
        if (!ReadNumber(text, minutes))
            return false;
        if (Consume(text, timeSeparator)) {
            SkipBlanks(text);
            if (!ReadNumber(text, seconds))
                return false;
            if (Consume(text, decimalSeparator)) {
                SkipBlanks(text);
                if (!ReadNumber(text, milliseconds))
                    return false;
            }
        }
    }
    SkipBlanks(text);
    if (marker == Marker::None && !duration) {
        marker = ReadMarker(text);
        SkipBlanks(text);
    }
    if (!text.empty())
        return false;

    if (duration) {
        if (minutes > 59 || seconds > 59 || milliseconds > 999)
            return false;
        // The hour product needs 64 bits: nine digits of hours times 3600000 overflow an int.
        value = (int64_t(hours) * 3600000 + minutes * 60000 + seconds * 1000 + milliseconds) /
                static_cast<double>(MsPerDay);
        return true;
    }
    if (marker == Marker::None) {
        if (hours > 23)
            return false;
    } else {
        if (hours < 1 || hours > 12)
            return false;
        // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hours = hours % 12 + (marker == Marker::PM ? 12 : 0);
    }
    if (minutes > 59 || seconds > 59 || milliseconds > 999)
        return false;
    value = EncodeTime(hours, minutes, seconds, milliseconds);
    return true;
}

std::string Trimmed(std::string_view text)
{
    SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// The order of the day, month and year fields in a date pattern, and the literal text written between them.
struct DateLayout
{
    std::string leader;
    std::vector<char> fields;
    std::vector<std::string> separators; // separators[k] stands before fields[k + 1]
    std::string trailer;
};

DateLayout LayoutOf(const std::string& pattern, char dateSeparator)
{
    DateLayout layout;
    std::string literal;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsQuoteMark(c)) {
            const QuotedLiteral quoted = ScanQuotedLiteral(pattern, i);
            literal += quoted.text;
            i = quoted.next;
            continue;
        }
        const char letter = LowerAscii(c);
        if (letter == 'd' || letter == 'm' || letter == 'y') {
            (layout.fields.empty() ? layout.leader : layout.separators.emplace_back()) = Trimmed(literal);
            literal.clear();
            layout.fields.push_back(letter);
            i += RunLength(pattern, i, letter == 'y' ? 4 : 2);
            continue;
        }
        // "/" in the pattern stands for the user's date separator.
        literal += c == '/' ? dateSeparator : c;
        ++i;
    }
    layout.trailer = Trimmed(literal);
    return layout;
}

// A year written with one or two digits lies within fifty years of the current one.
int ExpandTwoDigitYear(int year)
{
    const int thisYear = DecodeDate(Clock::Now()).year;
    const int windowStart = thisYear - 50;
    // The window runs from fifty years before this year to 49 after: with this year 2060 it starts
    // at 2010, so 40 gives 2040 and 5 gives 2105.
    int expanded = windowStart / 100 * 100 + year;
    if (expanded < windowStart)
        expanded += 100;
    return expanded;
}

bool ReadDate(std::string_view text, TDateTime& value)
{
    const FormatSettings& formats = UserFormats();
    const DateLayout layout = LayoutOf(formats.ShortDateFormat, formats.DateSeparator);
    const auto once = [&](char field) { return std::ranges::count(layout.fields, field) == 1; };
    // A pattern without exactly one day, one month and one year field makes every date fail.
    if (layout.fields.size() != 3 || !once('d') || !once('m') || !once('y'))
        return false;

    int day = 0, month = 0, year = 0, yearDigits = 0;
    const std::string_view dateSeparator(&formats.DateSeparator, 1);
    SkipBlanks(text);
    // The leader and the trailer are optional; their Consume results are ignored.
    Consume(text, layout.leader);
    SkipBlanks(text);
    for (size_t k = 0; k < layout.fields.size(); ++k) {
        if (k > 0) {
            SkipBlanks(text);
            // Between fields either the user's separator character or the pattern's own literal is
            // accepted.
            if (!Consume(text, dateSeparator) && !Consume(text, layout.separators[k - 1]))
                return false;
            SkipBlanks(text);
        }
        const char field = layout.fields[k];
        int number = 0;
        if (!ReadNumber(text, number, field == 'y' ? &yearDigits : nullptr))
            return false;
        (field == 'd' ? day : field == 'm' ? month : year) = number;
    }
    SkipBlanks(text);
    Consume(text, layout.trailer);
    SkipBlanks(text);
    if (!text.empty())
        return false;

    // Only years written with one or two digits are expanded; "0024" stays year 24.
    if (yearDigits <= 2)
        year = ExpandTwoDigitYear(year);
    // This rejects impossible dates such as 31 April or 29 February outside a leap year.
    if (!IsValidDate(year, month, day))
        return false;
    value = EncodeDate(year, month, day);
    return true;
}

} // namespace

std::string FormatDate(const std::string& pattern, TDateTime value)
{
    return FormatPattern(pattern, value, Value::Date);
}

std::string FormatTime(const std::string& pattern, TDateTime value)
{
    return FormatPattern(pattern, value, Value::Time);
}

std::string FormatDuration(const std::string& pattern, TDateTime value)
{
    return FormatPattern(pattern, value, Value::Duration);
}

std::string DurationPattern()
{
    // A 24-hour format with seconds already reads as a duration once its hours may pass 23. A 12-hour one only
    // lends its separator: its hours pad like a clock's, which a duration does not.
    const std::string& longTime = UserFormats().LongTimeFormat;
    const size_t hourDigits = FieldRunLength(longTime, 'h');
    const bool twelveHour = HasAmPmMarker(longTime);
    // "h:mm:ss" is kept as it is; "hh:mm" lacks seconds and gives "hh:mm:ss"; "h:mm:ss ampm" is
    // 12-hour and gives "h:mm:ss".
    if (!twelveHour && hourDigits > 0 && FieldRunLength(longTime, 's') > 0)
        return longTime;
    return !twelveHour && hourDigits >= 2 ? "hh:mm:ss" : "h:mm:ss";
}

std::string DurationToStr(TDateTime value)
{
    return FormatDuration(DurationPattern(), value);
}

std::string TimeToStr(TDateTime value)
{
    return FormatTime(UserFormats().LongTimeFormat, value);
}

std::string DateToStr(TDateTime value)
{
    return FormatDate(UserFormats().ShortDateFormat, value);
}

TDateTime StrToTime(const std::string& text)
{
    TDateTime value = 0;
    if (!TryStrToTime(text, value))
        throw EConvertError("'" + text + "' is not a valid time");
    return value;
}

bool TryStrToTime(const std::string& text, TDateTime& value)
{
    return ReadTime(text, value, false);
}

TDateTime StrToDuration(const std::string& text)
{
    TDateTime value = 0;
    if (!TryStrToDuration(text, value))
        throw EConvertError("'" + text + "' is not a valid time");
    return value;
}

bool TryStrToDuration(const std::string& text, TDateTime& value)
{
    return ReadTime(text, value, true);
}

TDateTime StrToDate(const std::string& text)
{
    TDateTime value = 0;
    if (!TryStrToDate(text, value))
        throw EConvertError("'" + text + "' is not a valid date");
    return value;
}

bool TryStrToDate(const std::string& text, TDateTime& value)
{
    return ReadDate(text, value);
}
