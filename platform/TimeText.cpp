#include "platform/TimeText.h"

#include "platform/Errors.h"

std::string FormatDate(const std::string&, TDateTime) { return {}; }
std::string FormatTime(const std::string&, TDateTime) { return {}; }
std::string TimeToStr(TDateTime) { return {}; }
std::string DateToStr(TDateTime) { return {}; }
TDateTime StrToTime(const std::string& text) { throw EConvertError("'" + text + "' is not a valid time"); }
bool TryStrToTime(const std::string&, TDateTime&) { return false; }
TDateTime StrToDate(const std::string& text) { throw EConvertError("'" + text + "' is not a valid date"); }
bool TryStrToDate(const std::string&, TDateTime&) { return false; }
