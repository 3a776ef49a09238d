#include "report/ReportCsv.h"

#include <charconv>
#include <cmath>

#include "platform/AsciiText.h"
#include "platform/DataFile.h"
#include "report/ReportTimes.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kBlockSize = 1 << 16;

void AppendField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendNumber(std::string& out, int64_t value, int width)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value).ptr;
    if (value < 0)
        out += '-';
    for (int length = static_cast<int>(end - digits); length < width; ++length)
        out += '0';
    out.append(digits, end);
}

void AppendIsoDate(std::string& out, TDateTime date)
{
    const DateParts parts = DecodeDate(DayNumber(date));
    AppendNumber(out, parts.year, 4);
    out += '-';
    AppendNumber(out, parts.month, 2);
    out += '-';
    AppendNumber(out, parts.day, 2);
}

// Gathers the text in blocks so that a large report is written in few calls and never held whole.
class BlockWriter
{
public:
    explicit BlockWriter(const std::function<void(std::string_view)>& write) : write_(write)
    {
        block_.reserve(kBlockSize + 4096);
        block_ = ReportCsvHeader();
    }
    void Add(const ReportRow& row)
    {
        AppendReportCsvRow(block_, row);
        if (block_.size() >= kBlockSize)
            Flush();
    }
    void Flush()
    {
        if (!block_.empty())
            write_(block_);
        block_.clear();
    }

private:
    const std::function<void(std::string_view)>& write_;
    std::string block_;
};

} // namespace

std::string ReportCsvHeader()
{
    return "Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n";
}

void AppendReportCsvRow(std::string& out, const ReportRow& row)
{
    AppendIsoDate(out, row.date);
    out += ',';
    AppendField(out, row.description);
    out += ',';
    out += FormatTotalTime(row.actual);
    out += ',';
    out += FormatTotalTime(row.rounded);
    out += ',';
    out += DecimalHours(row.actual);
    out += ',';
    out += DecimalHours(row.rounded);
    out += ',';
    AppendField(out, row.note);
    out += kLineEnd;
}

void WriteReportCsv(const ReportOptions& options, const std::function<void(std::string_view)>& write)
{
    BlockWriter blocks(write);
    ForEachReportRow(options, [&blocks](const ReportRow& row) { blocks.Add(row); });
    blocks.Flush();
}

void WriteReportCsv(const ReportOptions& options, const std::vector<AInfo>& records,
                    const std::function<void(std::string_view)>& write)
{
    BlockWriter blocks(write);
    ForEachReportRow(options, records, [&blocks](const ReportRow& row) { blocks.Add(row); });
    blocks.Flush();
}

void WriteReportCsv(const std::vector<ReportRow>& rows, const std::function<void(std::string_view)>& write)
{
    BlockWriter blocks(write);
    for (const ReportRow& row : rows)
        blocks.Add(row);
    blocks.Flush();
}

void SaveReportCsv(const std::vector<ReportRow>& rows, const std::string& path)
{
    AtomicFileWriter file(path);
    WriteReportCsv(rows, [&file](std::string_view block) { file.Write(block); });
    file.Commit();
}

std::string DecimalHours(double time)
{
    if (!std::isfinite(time))
        return "0";
    // From whole milliseconds, as the h:mm:ss columns are, so both columns tell the same time.
    const double hours = std::round(time * static_cast<double>(MsPerDay)) / 3600000.0;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed, 4);
    if (result.ec != std::errc())
        return "0";
    std::string_view digits(text, static_cast<std::size_t>(result.ptr - text));
    while (digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.back() == '.')
        digits.remove_suffix(1);
    if (digits == "-0")
        return "0";
    return std::string(digits);
}
