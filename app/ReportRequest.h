#pragma once
// A report asked for on the command line, and its writing as text or CSV. Plain C++, without the toolkit: the
// command-line program reads the request from its parsed command line, the program the user runs from a plain one
// (PlainReportCommand.h), and both write the text and the CSV with this same code.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/TDateTime.h"
#include "platform/Weekdays.h"
#include "report/ReportRows.h"

enum class ReportFormat
{
    Text,
    Csv,
    Pdf,
    Svg,
    Png
};

struct ReportRequest
{
    ReportOptions options;
    ReportFormat format = ReportFormat::Text;
    std::optional<std::string> output; // standard output when not given
    std::string dataFolder;            // the folder already in use when empty
    Weekday firstDayOfWeek = Weekday::Monday;
};

// "text", "csv", "pdf", "svg" or "png".
std::optional<ReportFormat> ReportFormatNamed(std::string_view name);

// A day written YYYY-MM-DD in ASCII digits, in the years 1 to 9999.
std::optional<TDateTime> IsoDate(std::string_view text);

// A request with the report settings the window last used, or their defaults when it never made a report: the
// rounding, the notes, the activities without time, and the first day of the chart's weeks. The days, the format
// and the files are left to the command line.
ReportRequest StoredReportRequest();

// Standard output took no more of the report. what() says so in English; a program that speaks the user's
// language says it in its own words, with the C library's error number.
class StandardOutputError : public std::runtime_error
{
public:
    explicit StandardOutputError(int error);
    int Error() const { return error_; }

private:
    int error_;
};

// Writes the text or the CSV report of the data folder in use to the output file, which is replaced whole, or to
// standard output. Data files that cannot be read leave no output file and nothing on standard output. Throws
// StandardOutputError, or a std::exception with the user's message when a file cannot be read or written.
void WriteTextOrCsvReport(const ReportRequest& request);
