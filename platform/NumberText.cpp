#include "platform/NumberText.h"

#include "platform/Errors.h"

int32_t StrToInt(std::string_view text) { throw EConvertError("'" + std::string(text) + "' is not a valid integer value"); }
bool TryStrToInt(std::string_view, int32_t&) { return false; }
std::string FloatToStr(double, char) { return "0"; }
double StrToFloat(std::string_view text, char) { throw EConvertError("'" + std::string(text) + "' is not a valid floating point value"); }
bool TryStrToFloat(std::string_view, char, double&) { return false; }
