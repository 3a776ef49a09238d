#include "report/ReportCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/AsciiText.h"
#include "platform/DataFile.h"
#include "report/ReportTimes.h"
#include "store/TYUtilsU.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kBlockSize = 1 << 16;

bool NeedsQuotes(std::string_view text)
{
    // A plain loop: find_first_of searches the set of four once for every character.
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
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

// A number of at least width digits, zeros in front.
char* WriteNumber(char* out, int64_t value, int width)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value).ptr;
    if (value < 0)
        *out++ = '-';
    for (int length = static_cast<int>(end - digits); length < width; ++length)
        *out++ = '0';
    return std::copy(digits, end, out);
}

char* WriteIsoDate(char* out, TDateTime date)
{
    const DateParts parts = DecodeDate(DayNumber(date));
    out = WriteNumber(out, parts.year, 4);
    *out++ = '-';
    out = WriteNumber(out, parts.month, 2);
    *out++ = '-';
    return WriteNumber(out, parts.day, 2);
}

// Room for a date, two times and two decimal hours with their separators.
constexpr std::size_t kNumbersRoom = 256;

char* WriteDecimalHours(char* out, double time)
{
    if (!std::isfinite(time)) {
        *out++ = '0';
        return out;
    }
    // From whole milliseconds, as the h:mm:ss columns are, so both columns tell the same time.
    const double milliseconds = std::round(time * static_cast<double>(MsPerDay));
    // Whole ten-thousandths of an hour are 360 milliseconds. Unless the milliseconds lie exactly half-way between
    // two of them, where only the binary value of the hours decides, they round the same as that value does, and
    // whole numbers are much faster to write.
    if (std::fabs(milliseconds) < 1e14) {
        const int64_t whole = static_cast<int64_t>(std::fabs(milliseconds));
        int64_t units = whole / 360;
        const int64_t rest = whole % 360;
        if (rest != 180) {
            if (rest > 180)
                ++units;
            if (milliseconds < 0 && units > 0)
                *out++ = '-';
            out = std::to_chars(out, out + 24, units / 10000).ptr;
            int64_t fraction = units % 10000;
            if (fraction == 0)
                return out;
            int digits = 4;
            while (fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            *out++ = '.';
            for (int place = digits - 1; place >= 0; --place) {
                out[place] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            return out + digits;
        }
    }
    const double hours = milliseconds / 3600000.0;
    const auto result = std::to_chars(out, out + 64, hours, std::chars_format::fixed, 4);
    if (result.ec != std::errc()) {
        *out++ = '0';
        return out;
    }
    char* end = result.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - out == 2 && out[0] == '-' && out[1] == '0') {
        *out++ = '0';
        return out;
    }
    return end;
}

// Gathers the text in blocks so that a large report is written in few calls and never held whole.
class BlockWriter
{
public:
    explicit BlockWriter(const std::function<void(std::string_view)>& write) : write_(write)
    {
        block_ = ReportCsvHeader();
        block_.reserve(kBlockSize + 4096);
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
    // The numbers are written into one piece of text with no checks on the way, and added to out at once.
    char numbers[kNumbersRoom];
    char* end = WriteIsoDate(numbers, row.date);
    *end++ = ',';
    out.append(numbers, end);
    AppendField(out, row.description);
    end = numbers;
    *end++ = ',';
    end = WriteTotalTime(end, row.actual);
    *end++ = ',';
    end = WriteTotalTime(end, row.rounded);
    *end++ = ',';
    end = WriteDecimalHours(end, row.actual);
    *end++ = ',';
    end = WriteDecimalHours(end, row.rounded);
    *end++ = ',';
    out.append(numbers, end);
    AppendField(out, row.note);
    out += kLineEnd;
}

void WriteReportCsvOfDataFiles(const ReportOptions& options, const std::function<void(std::string_view)>& write)
{
    // The blocks are made in one small buffer, which stays in the processor's cache, and kept until the end.
    std::vector<std::string> blocks;
    const std::function<void(std::string_view)> keep = [&blocks](std::string_view block) {
        blocks.emplace_back(block);
    };
    BlockWriter writer(keep);
    ReportRowSelector rows(options);
    ReadDataFilesOnly([&](const DayRecordFields& record) {
        if (const ReportRow* row = rows.Select(record))
            writer.Add(*row);
    });
    writer.Flush();
    for (const std::string& block : blocks)
        write(block);
}

void WriteReportCsv(const ReportOptions& options, const std::function<void(std::string_view)>& write)
{
    BlockWriter blocks(write);
    ForEachReportRow(options, [&blocks](const ReportRow& row) { blocks.Add(row); });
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
    char text[64 + 8];
    return std::string(text, WriteDecimalHours(text, time));
}
