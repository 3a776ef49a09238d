#include "report/ReportCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>

#include "platform/AsciiText.h"
#include "platform/DataFile.h"
#include "platform/ThreadHandOff.h"
#include "report/ReportTimes.h"
#include "store/ActivityKey.h"
#include "store/DayRecordParser.h"
#include "store/ReadOnlyReading.h"
#include "store/StoreState.h"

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

// The most a field of text can take: every character a doubled quote, and the quotes around it.
constexpr std::size_t FieldRoom(std::string_view text)
{
    return 2 * text.size() + 2;
}

// Writes text as a field at out, which has FieldRoom(text) characters; returns its end.
char* WriteField(char* out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    *out++ = '"';
    for (const char c : text) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

void AppendField(std::string& out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    char quoted[256];
    if (FieldRoom(text) <= sizeof quoted) {
        out.append(quoted, WriteField(quoted, text));
        return;
    }
    std::string room(FieldRoom(text), '\0');
    room.resize(static_cast<std::size_t>(WriteField(room.data(), text) - room.data()));
    out += room;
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

// Writes both times in both forms, each followed by a comma: "0:50:00,0:45:00,0.8333,0.75,".
char* WriteTimes(char* out, double actual, double rounded)
{
    out = WriteTotalTime(out, actual);
    *out++ = ',';
    out = WriteTotalTime(out, rounded);
    *out++ = ',';
    out = WriteDecimalHours(out, actual);
    *out++ = ',';
    out = WriteDecimalHours(out, rounded);
    *out++ = ',';
    return out;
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

// The whole CSV text in large pieces that the rows are written into directly, kept until the end.
class CsvPieces
{
public:
    // Room for size characters at the end; Used(end) then tells where what was written there ends.
    char* Room(std::size_t size)
    {
        if (room_ - used_ < size)
            Grow(size);
        return pieces_.back().text.get() + used_;
    }
    void Used(const char* end) { used_ = static_cast<std::size_t>(end - pieces_.back().text.get()); }

    void WriteAll(const std::function<void(std::string_view)>& write)
    {
        if (!pieces_.empty())
            pieces_.back().size = used_;
        for (const Piece& piece : pieces_)
            write(std::string_view(piece.text.get(), piece.size));
    }

private:
    static constexpr std::size_t kPieceSize = std::size_t(2) << 20;
    struct FreeMemory
    {
        void operator()(char* text) const { std::free(text); }
    };
    struct Piece
    {
        std::unique_ptr<char, FreeMemory> text;
        std::size_t size = 0;
    };

    void Grow(std::size_t size)
    {
        if (!pieces_.empty())
            pieces_.back().size = used_;
        room_ = (std::max(kPieceSize, size) + kPieceSize - 1) / kPieceSize * kPieceSize;
        // Aligned to the piece size, so that the system can hand the memory out in large pages, and asked for
        // at once rather than a small page at a time. Left uninitialised: every character written is counted,
        // and only those are written out.
        std::unique_ptr<char, FreeMemory> text(static_cast<char*>(std::aligned_alloc(kPieceSize, room_)));
        if (!text)
            throw std::bad_alloc();
        PrefaultMemory(text.get(), room_);
        pieces_.push_back({std::move(text), 0});
        used_ = 0;
    }

    std::vector<Piece> pieces_;
    std::size_t room_ = 0;
    std::size_t used_ = 0;
};

// A record the report prints, on its way from the thread that reads the file to the one that writes the rows.
struct PrintedRecord
{
    const std::string* activity; // the activity's field and its comma
    int32_t day;
    double time;
    std::size_t noteEnd; // where its note ends in the batch's notes, which begins where the last one ended
};

struct RecordBatch
{
    std::vector<PrintedRecord> records;
    std::string notes;
};

using BatchHandOff = ThreadHandOff<RecordBatch>;

// Picks the records the report prints as they are read and sends them on in batches. Each activity's description
// is made into its field once.
class PrintedRecordPicker
{
public:
    explicit PrintedRecordPicker(const ReportOptions& options) : filter_(options), includeNotes_(options.includeNotes)
    {
        batch_.records.reserve(kBatchSize);
    }

    void Add(const DayRecordFields& record, BatchHandOff& rows)
    {
        if (!filter_.Prints(record.date, record.timeSpend))
            return;
        if (includeNotes_)
            batch_.notes += record.note;
        batch_.records.push_back({&ActivityField(record.key), record.date, record.timeSpend, batch_.notes.size()});
        if (batch_.records.size() == kBatchSize)
            SendBatch(rows);
    }

    void SendBatch(BatchHandOff& rows)
    {
        if (batch_.records.empty())
            return;
        rows.Put(batch_);
        batch_.records.reserve(kBatchSize);
    }

private:
    static constexpr std::size_t kBatchSize = 2048;

    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return HashKeyText(text); }
    };

    // The description of key as a field, followed by its comma. Its text stays where it is for the whole report.
    const std::string& ActivityField(std::string_view key)
    {
        auto found = activities_.find(key);
        if (found == activities_.end()) {
            const std::string description = GetActDescription(std::string(key));
            std::string field(FieldRoom(description) + 1, '\0');
            char* end = WriteField(field.data(), description);
            *end++ = ',';
            field.resize(static_cast<std::size_t>(end - field.data()));
            found = activities_.emplace(std::string(key), std::move(field)).first;
        }
        return found->second;
    }

    const ReportRecordFilter filter_;
    const bool includeNotes_;
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> activities_;
    RecordBatch batch_;
};

// Writes the rows of printed records straight into the CSV text. Each day's date is made once, and the times of
// a time spent met recently are taken from the last row that had it, since the same times recur all through a
// file.
class CsvRowWriter
{
public:
    explicit CsvRowWriter(const ReportOptions& options) : filter_(options)
    {
        const std::string header = ReportCsvHeader();
        text_.Used(std::copy(header.begin(), header.end(), text_.Room(header.size())));
    }

    void Write(const RecordBatch& batch)
    {
        std::size_t noteStart = 0;
        for (const PrintedRecord& record : batch.records) {
            const std::string_view note(batch.notes.data() + noteStart, record.noteEnd - noteStart);
            noteStart = record.noteEnd;
            const std::string& activity = *record.activity;
            char* out = text_.Room(sizeof date_ + activity.size() + kNumbersRoom + FieldRoom(note) + kLineEnd.size());
            if (record.day != day_) {
                day_ = record.day;
                char* end = WriteIsoDate(date_, record.day);
                *end++ = ',';
                dateSize_ = static_cast<std::size_t>(end - date_);
            }
            out = std::copy_n(date_, dateSize_, out);
            out = std::copy(activity.begin(), activity.end(), out);
            out = WriteTimesOf(out, record.time);
            out = WriteField(out, note);
            text_.Used(std::copy(kLineEnd.begin(), kLineEnd.end(), out));
        }
    }

    void WriteAll(const std::function<void(std::string_view)>& write) { text_.WriteAll(write); }

private:
    struct KnownTimes
    {
        uint64_t time = 0; // the bits of the time spent
        uint8_t size = 0;  // 0 while the slot is free
        char text[55];
    };
    static constexpr int kKnownTimesBits = 12;

    char* WriteTimesOf(char* out, double time)
    {
        uint64_t bits;
        std::memcpy(&bits, &time, sizeof bits);
        KnownTimes& known = knownTimes_[(bits * 0x9E3779B97F4A7C15u) >> (64 - kKnownTimesBits)];
        if (known.size != 0 && known.time == bits)
            return std::copy_n(known.text, known.size, out);
        char* const end = WriteTimes(out, time, filter_.Rounded(time));
        const auto size = static_cast<std::size_t>(end - out);
        if (size <= sizeof known.text) {
            known.time = bits;
            known.size = static_cast<uint8_t>(size);
            std::copy(out, end, known.text);
        }
        return end;
    }

    const ReportRecordFilter filter_;
    int32_t day_ = std::numeric_limits<int32_t>::min();
    char date_[kNumbersRoom / 4];
    std::size_t dateSize_ = 0;
    std::vector<KnownTimes> knownTimes_ = std::vector<KnownTimes>(std::size_t(1) << kKnownTimesBits);
    CsvPieces text_;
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
    end = WriteTimes(end, row.actual, row.rounded);
    out.append(numbers, end);
    AppendField(out, row.note);
    out += kLineEnd;
}

void WriteReportCsvOfDataFiles(const ReportOptions& options, const std::function<void(std::string_view)>& write)
{
    // One thread reads the files and picks the records, the other writes their rows.
    CsvRowWriter text(options);
    // The picker owns the activities' fields the rows are written with: it outlives the writing thread.
    PrintedRecordPicker picker(options);
    BatchHandOff rows(
        [&text](RecordBatch& batch) {
            text.Write(batch);
            batch.records.clear();
            batch.notes.clear();
        },
        std::numeric_limits<std::size_t>::max());
    ReadDataFilesOnly([&picker, &rows](const DayRecordFields& record) { picker.Add(record, rows); });
    picker.SendBatch(rows);
    rows.Finish();
    text.WriteAll(write);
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
