#pragma once
// Writing the data files' lines (DataLineFormat.h): no field may break its line or hide the lines after it.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/AInfo.h"
#include "store/DataLineFormat.h"
#include "store/LineWriter.h"
#include "store/TInfoList.h"

// A field as it may be stored: "|" becomes "¦", and a line break or an end-of-file mark (byte 26) a blank, so no
// text can break a line or hide the lines after it.
std::string SanitizeField(std::string_view text);

// Adds a field and its separator, sanitized when it has to be.
void AppendField(std::string& out, std::string_view text);

// Adds a day record's fields ("Date|ActNum|TimeSpend|Note|"), with its line end when asked.
void AppendInfoFields(std::string& out, const AInfo& info, char decimalSeparator, bool withLineEnd = false);

// Writes the day records, one line each; tails holds, by position in records and ascending, the text that follows
// a record's fields.
void WriteInfoLines(LineWriter& lines, const TInfoList& records,
                    const std::vector<std::pair<std::size_t, std::string>>& tails);
