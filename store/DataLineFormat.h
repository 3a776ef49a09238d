#pragma once
// The data files' lines: each field ends with a separator, each line with CR LF. There is no quoting.
#include <string_view>

inline constexpr char FieldSeparator = '|';
inline constexpr std::string_view LineEnd = "\r\n";
