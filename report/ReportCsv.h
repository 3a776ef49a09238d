#pragma once
// The report's rows as a CSV file for spreadsheets and invoices (RFC 4180): a header row, then one row per record
// with the date as YYYY-MM-DD, the whole description, both times as h:mm:ss and as decimal hours with a ".", and
// the note. Fields holding a comma, a quote or a line break are quoted; lines end in CR LF; the text is UTF-8
// without a byte-order mark.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/ReportRows.h"

// The header row with its line end.
std::string ReportCsvHeader();

// Appends one row with its line end.
void AppendReportCsvRow(std::string& out, const ReportRow& row);

// The whole file in blocks, to be written as they come: from InfoList, or from rows already selected.
void WriteReportCsv(const ReportOptions& options, const std::function<void(std::string_view)>& write);
void WriteReportCsv(const std::vector<ReportRow>& rows, const std::function<void(std::string_view)>& write);
void WriteReportCsv(const ReportOptions& options, const std::vector<AInfo>& records,
                    const std::function<void(std::string_view)>& write);

// Replaces the file at path as a whole, as the data files are; on failure the previous file is untouched and
// EInOutError is thrown.
void SaveReportCsv(const std::vector<ReportRow>& rows, const std::string& path);

// A duration as decimal hours with "." and up to four decimals, trailing zeros left off: 1.25, 2, 0.0167.
std::string DecimalHours(double time);
