#pragma once
// Integer and decimal texts, independent of the C locale.
#include <cstdint>
#include <string>
#include <string_view>

// Integer text: leading blanks, then an optional sign and decimal digits in the signed 32-bit range, or one of
// "$", "x", "X", "0x", "0X" and at most eight hexadecimal digits taken as a 32-bit pattern. Nothing may follow.
// Throws EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);

// A number in the general form: 15 significant digits, fixed notation for 0.0001 <= |v| < 1e15, else scientific.
std::string FloatToStr(double value, char decimalSeparator);
// The same text written at `out`, which has room for FloatTextSize characters; returns the end of the text.
constexpr int FloatTextSize = 32;
char* WriteFloatText(char* out, double value, char decimalSeparator);

// Reads a decimal number with the given decimal separator: blanks around it, a sign, an exponent; no thousands
// separators. Throws EConvertError "'%s' is not a valid floating point value".
double StrToFloat(std::string_view text, char decimalSeparator);
bool TryStrToFloat(std::string_view text, char decimalSeparator, double& value);

// Reads a decimal number whose decimal separator is either "." or ",". Numbers here carry no thousands separator,
// so either reads unambiguously: day records written under another decimal separator still load.
bool TryStrToFloatEitherSeparator(std::string_view text, double& value);

// A whole number in decimal digits, "-" before a negative one.
std::string IntToStr(int64_t value);
