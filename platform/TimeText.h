#pragma once
// Writing and reading dates and times in the user's formats.
#include <string>

#include "platform/TDateTime.h"

// A date in a date pattern and a time in a time pattern (see FormatSettings.h), with the separators of UserFormats().
std::string FormatDate(const std::string& pattern, TDateTime value);
std::string FormatTime(const std::string& pattern, TDateTime value);

// The time of day of a value in the long time format in force.
std::string TimeToStr(TDateTime value);
// Durations: hours counted on past 23 and never an AM/PM marker, then minutes and seconds. DurationToStr writes
// the user's long time format when it is a 24-hour one with seconds, else hours, minutes and seconds with the
// user's time separator ("h:mm:ss", hours padded as the locale pads them in a 24-hour format).
std::string DurationPattern();
std::string DurationToStr(TDateTime value);
std::string FormatDuration(const std::string& pattern, TDateTime value);
// Reads a duration written as a time text without a marker, hours not limited to 23.
// Throws EConvertError "'%s' is not a valid time".
TDateTime StrToDuration(const std::string& text);
bool TryStrToDuration(const std::string& text, TDateTime& value);

// A date in the user's short date format.
std::string DateToStr(TDateTime value);

// Reads a time text: an optional AM/PM marker before or after, hours, optional minutes and seconds after the time
// separator, optional milliseconds after the decimal separator, blanks before each number and at the end.
// Throws EConvertError "'%s' is not a valid time".
TDateTime StrToTime(const std::string& text);
bool TryStrToTime(const std::string& text, TDateTime& value);

// Reads a date in the user's short date format. Throws EConvertError "'%s' is not a valid date".
TDateTime StrToDate(const std::string& text);
bool TryStrToDate(const std::string& text, TDateTime& value);
