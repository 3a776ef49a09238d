#include "store/DayRecordParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/BlockLines.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/PlainNumbers.h"
#include "store/DataLineFormat.h"
#include "store/SplitFields.h"

const char* const DayRecordFileName = "TYUSER.DAT";

namespace {
// No real time spent comes near a million days; a larger one is a damaged field, and one of 1E19 days or more
// could not even be turned into a clock time.
constexpr double LargestTimeSpend = 1e6;

std::string LinePosition(std::size_t lineNumber)
{
    return std::string(" in ") + DayRecordFileName + ", line " + std::to_string(lineNumber);
}

[[noreturn]] void ThrowMissingField(std::size_t index, std::size_t lineNumber)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")" + LinePosition(lineNumber));
}

[[noreturn]] void ThrowUnreadable(std::string_view text, const char* what, std::size_t lineNumber)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid " + what + LinePosition(lineNumber));
}

// A time spent. A time has no thousands separator, so a point and a comma both read unambiguously as the decimal
// separator: a file written under another separator still loads.
double ReadTimeSpend(std::string_view text, std::size_t lineNumber)
{
    double value = 0;
    if (!TryStrToFloatEitherSeparator(text, value))
        ThrowUnreadable(text, "floating point value", lineNumber);
    if (!(std::fabs(value) <= LargestTimeSpend))
        ThrowUnreadable(text, "time spent", lineNumber);
    return value;
}

// The fields of a line cut at its first four separators, checked and read in line order.
void ReadFields(const std::string_view (&texts)[4], std::size_t count, std::string_view tail, std::size_t lineNumber,
                DayRecordFields& fields)
{
    if (count < 1)
        ThrowMissingField(0, lineNumber);
    if (!TryStrToInt(texts[0], fields.date))
        ThrowUnreadable(texts[0], "integer value", lineNumber);
    if (count < 3)
        ThrowMissingField(count, lineNumber);
    fields.timeSpend = ReadTimeSpend(texts[2], lineNumber);
    if (count < 4)
        ThrowMissingField(3, lineNumber);
    fields.key = texts[1];
    fields.note = texts[3];
    fields.tail = tail;
}
uint64_t LoadWord(const char* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether a key's text is `text`, compared a word at a time without a call: keys are short, and nearly every
// comparison of a load is with the key that matches.
bool SameText(const std::string& key, std::string_view text)
{
    const std::size_t size = key.size();
    if (size != text.size())
        return false;
    if (size < 8)
        return std::memcmp(key.data(), text.data(), size) == 0;
    // The last word overlaps the one before it rather than reading past the end.
    for (std::size_t at = 0; at + 8 < size; at += 8)
        if (LoadWord(key.data() + at) != LoadWord(text.data() + at))
            return false;
    return LoadWord(key.data() + size - 8) == LoadWord(text.data() + size - 8);
}
} // namespace

void ParseDayRecordLine(std::string_view line, std::size_t lineNumber, DayRecordFields& fields)
{
    std::string_view texts[4];
    std::string_view tail;
    const std::size_t count = SplitFields(line, FieldSeparator, texts, tail);
    ReadFields(texts, count, tail, lineNumber, fields);
}

DayRecordReader::DayRecordReader(std::string_view content) : content_(content)
{
    const auto mark = content_.find(EndOfFileMark);
    if (mark != std::string_view::npos)
        content_ = content_.substr(0, mark);
}

void DayRecordReader::Continue(std::string_view content)
{
    content_ = content;
    position_ = 0;
}

bool DayRecordReader::NextUsual(DayRecordFields& fields)
{
    const char* at = content_.data() + position_;
    const char* const end = content_.data() + content_.size();

    // The day, and the time spent further on, as the number readings read them first.
    int32_t date = 0;
    at = ReadPlainDigits(at, end, date);
    if (at == nullptr || at == end || *at != FieldSeparator)
        return false;
    ++at;

    // The key: most often the one that followed the last key, which holds no separator or line end, so its bytes
    // and a separator right after them are that field whole.
    const char* const keyStart = at;
    std::size_t knownKey = SIZE_MAX;
    if (lastKey_ < followers_.size() && followers_[lastKey_] < keys_.size()) {
        const std::string& guess = keys_[followers_[lastKey_]].str();
        if (static_cast<std::size_t>(end - at) > guess.size() && at[guess.size()] == FieldSeparator &&
            SameText(guess, std::string_view(at, guess.size()))) {
            knownKey = followers_[lastKey_];
            at += guess.size();
        }
    }
    if (knownKey == SIZE_MAX)
        for (; at != end && *at != FieldSeparator; ++at)
            if (*at == '\r')
                return false;
    if (at == end)
        return false;
    const std::string_view key(keyStart, static_cast<std::size_t>(at - keyStart));
    ++at;

    double timeSpend = 0;
    at = ReadPlainDecimal(at, end, '.', ',', timeSpend);
    if (at == nullptr || at == end || *at != FieldSeparator || !(timeSpend <= LargestTimeSpend))
        return false;
    ++at;

    // The note, then the line end right after its separator.
    const char* const noteStart = at;
    for (; at != end && *at != FieldSeparator; ++at)
        if (*at == '\r')
            return false;
    if (at == end || at + 1 == end || at[1] != '\r')
        return false;
    fields.date = date;
    fields.key = key;
    fields.timeSpend = timeSpend;
    fields.note = std::string_view(noteStart, static_cast<std::size_t>(at - noteStart));
    fields.tail = {};
    fields.knownKey = knownKey;
    at += 2;
    if (at != end && *at == '\n')
        ++at;
    position_ = static_cast<std::size_t>(at - content_.data());
    lastLineEnded_ = true;
    ++lineNumber_;
    return true;
}

bool DayRecordReader::Next(DayRecordFields& fields)
{
    if (failed_ || position_ >= content_.size())
        return false;
    if (NextUsual(fields))
        return true;
    fields.knownKey = SIZE_MAX;
    // The line's end and its first four separators, found in one pass over its bytes.
    const char* const start = content_.data() + position_;
    const char* const end = content_.data() + content_.size();
    const char* separators[4];
    std::size_t count = 0;
    const char* at = start;
#ifdef __SSE2__
    const __m128i bar = _mm_set1_epi8(FieldSeparator);
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto bars = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, bar)));
        const auto returns = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriageReturn)));
        // Separators before the line end only.
        unsigned wanted = returns == 0 ? bars : bars & ((returns & -returns) - 1);
        for (; wanted != 0 && count < 4; wanted &= wanted - 1)
            separators[count++] = at + __builtin_ctz(wanted);
        if (returns != 0) {
            at += __builtin_ctz(returns);
            break;
        }
    }
    if (at < end && *at != '\r')
#endif
        for (; at < end && *at != '\r'; ++at)
            if (*at == FieldSeparator && count < 4)
                separators[count++] = at;

    const std::size_t lineStart = position_;
    position_ = static_cast<std::size_t>(at - content_.data());
    lastLineEnded_ = at < end;
    if (at < end) {
        ++position_;
        if (position_ < content_.size() && content_[position_] == '\n')
            ++position_;
    }
    ++lineNumber_;

    std::string_view texts[4];
    const char* fieldStart = start;
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = std::string_view(fieldStart, static_cast<std::size_t>(separators[i] - fieldStart));
        fieldStart = separators[i] + 1;
    }
    try {
        ReadFields(texts, count, std::string_view(fieldStart, static_cast<std::size_t>(at - fieldStart)), lineNumber_,
                   fields);
    } catch (...) {
        failed_ = true;
        failedAt_ = lineStart;
        throw;
    }
    return true;
}

const TActivityKey& DayRecordReader::Key(const DayRecordFields& fields, std::size_t& keyNumber)
{
    const std::string_view text = fields.key;
    if (fields.knownKey < keys_.size() && keys_[fields.knownKey].size() == text.size()) {
        keyNumber = lastKey_ = fields.knownKey;
        return keys_[fields.knownKey];
    }
    if (lastKey_ < followers_.size()) {
        const std::size_t guess = followers_[lastKey_];
        if (guess < keys_.size() && SameText(keys_[guess].str(), text)) {
            keyNumber = lastKey_ = guess;
            return keys_[guess];
        }
    }
    std::size_t number = 0;
    const TActivityKey& key = LookUp(text, number);
    if (lastKey_ < followers_.size())
        followers_[lastKey_] = static_cast<uint32_t>(number);
    keyNumber = lastKey_ = number;
    return key;
}

const TActivityKey& DayRecordReader::LookUp(std::string_view text, std::size_t& keyNumber)
{
    if (keys_.size() * 2 >= slots_.size()) {
        // Half full at most, so that a search ends soon at a free slot.
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t number = 0; number < keys_.size(); ++number) {
            std::size_t slot = hashes_[number] & mask;
            while (slots_[slot] != 0)
                slot = (slot + 1) & mask;
            slots_[slot] = static_cast<uint32_t>(number + 1);
        }
    }
    const std::size_t hash = HashKeyText(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = slots_[slot];
        if (entry == 0) {
            slots_[slot] = static_cast<uint32_t>(keys_.size() + 1);
            hashes_.push_back(hash);
            followers_.push_back(UINT32_MAX);
            keys_.emplace_back(text);
            keyNumber = keys_.size() - 1;
            return keys_.back();
        }
        if (hashes_[entry - 1] == hash && SameText(keys_[entry - 1].str(), text)) {
            keyNumber = entry - 1;
            return keys_[entry - 1];
        }
    }
}

AInfo DayRecordReader::Record(const DayRecordFields& fields, std::size_t& keyNumber)
{
    return AInfo{static_cast<double>(fields.date), Key(fields, keyNumber), fields.timeSpend, TNoteText(fields.note)};
}

AInfo DayRecordReader::Record(const DayRecordFields& fields)
{
    std::size_t keyNumber = 0;
    return Record(fields, keyNumber);
}

std::size_t DayRecordReader::RecordsLeftAtMost() const
{
    const std::string_view rest = Rest();
    return static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\r')) + 1;
}

namespace {
// Takes the records of a reader into a load's reading.
class RecordCollector
{
public:
    RecordCollector(DayRecordsRead& read, int32_t day, std::string_view autoDeleteDaysText)
        : read_(read), day_(day), autoDeleteDaysText_(autoDeleteDaysText)
    {}

    // Every record the reader has left. When a line cannot be read, keeps the error and returns false, with
    // `rest` the reader's text from that line on.
    bool Take(DayRecordReader& reader, std::string_view& rest)
    {
        DayRecordFields fields;
        rest = reader.Rest();
        try {
            for (; reader.Next(fields); rest = reader.Rest())
                Add(reader, fields);
        } catch (...) {
            read_.error = std::current_exception();
            return false;
        }
        return true;
    }

private:
    void Add(DayRecordReader& reader, const DayRecordFields& fields)
    {
        // The limit is the settings' text, not the file's, so its error names no line.
        if (reader.LineNumber() == 1)
            limit_ = StrToInt(autoDeleteDaysText_);
        std::size_t keyNumber = 0;
        AInfo record = reader.Record(fields, keyNumber);
        if (limit_ > 0 && int64_t{day_} > int64_t{fields.date} + limit_) {
            read_.expired.push_back(read_.records.size());
        } else {
            if (keyNumber >= keyKept_.size())
                keyKept_.resize(keyNumber + 1, false);
            if (!keyKept_[keyNumber]) {
                keyKept_[keyNumber] = true;
                read_.keptKeys.push_back(record.ActNum);
            }
        }
        if (fields.date == day_)
            ++read_.recordsOfDay;

        if (!fields.tail.empty()) {
            read_.tails.emplace_back(read_.records.size(), std::string(fields.tail));
            if (read_.firstLineWithTail == 0)
                read_.firstLineWithTail = reader.LineNumber();
        }
        read_.records.push_back(std::move(record));
        if (read_.dayRuns.empty() || read_.dayRuns.back().first != fields.date)
            read_.dayRuns.emplace_back(fields.date, 0);
        ++read_.dayRuns.back().second;
    }

    DayRecordsRead& read_;
    const int32_t day_;
    const std::string_view autoDeleteDaysText_;
    int32_t limit_ = 0;
    std::vector<bool> keyKept_;
};

DayRecordsRead StartReading(std::size_t capacity, std::vector<AInfo> storage, bool prefault = true)
{
    DayRecordsRead read;
    read.records = std::move(storage);
    read.records.clear();
    read.records.reserve(capacity);
    if (prefault)
        PrefaultMemory(read.records.data(), read.records.capacity() * sizeof(AInfo));
    return read;
}

DayRecordsRead ReadAll(DayRecordReader& reader, std::size_t capacity, int32_t day, std::string_view autoDeleteDaysText,
                       std::vector<AInfo> storage)
{
    DayRecordsRead read = StartReading(capacity, std::move(storage));
    RecordCollector collector(read, day, autoDeleteDaysText);
    std::string_view rest;
    if (!collector.Take(reader, rest))
        read.unread.assign(rest);
    return read;
}
} // namespace

void JoinLaterRecords(DayRecordsRead& read)
{
    read.records.insert(read.records.end(), std::make_move_iterator(read.laterRecords.begin()),
                        std::make_move_iterator(read.laterRecords.end()));
    read.laterRecords = {};
}

DayRecordsRead ReadDayRecords(std::string_view content, int32_t day, std::string_view autoDeleteDaysText,
                              std::vector<AInfo> storage)
{
    DayRecordReader reader(content);
    return ReadAll(reader, reader.RecordsLeftAtMost(), day, autoDeleteDaysText, std::move(storage));
}

namespace {
// Reads the records of [offset, end) of a file, which starts at a line's start, a block at a time. When a line
// fails or an end-of-file mark ends the records, the rest of the file is kept as unread text and text after the
// end. `lines` tells the lines read.
DayRecordsRead ReadStretch(DataFileReader& file, unsigned long long offset, unsigned long long end, int32_t day,
                           std::string_view autoDeleteDaysText, std::vector<AInfo> storage, std::size_t& lines)
{
    DayRecordsRead read = StartReading(storage.capacity(), std::move(storage), false);
    // The records are written as they are read, far behind anything that could map their memory ahead of them.
    // Large pages spare a big list hundreds of thousands of page faults, but each is handed out whole as soon as
    // it is touched: for a list of a few megabytes the unused end of the last one would be a good part of the
    // memory the records take, for a few milliseconds saved.
    constexpr std::size_t LargePagesFrom = 16 << 20;
    const std::size_t room = read.records.capacity() * sizeof(AInfo);
    if (room >= LargePagesFrom)
        AdviseLargePages(read.records.data(), room);
    RecordCollector collector(read, day, autoDeleteDaysText);
    DayRecordReader reader{std::string_view()};
    BlockLines blocks(file, offset, end);
    std::string_view rest;
    bool failed = false;
    for (std::string_view text; !failed && blocks.Next(text);) {
        reader.Continue(text);
        failed = !collector.Take(reader, rest);
    }
    lines = reader.LineNumber();
    if (!failed && !blocks.MarkFound())
        return read;

    // The rest of the file is only kept: up to an end-of-file mark as the unread text after a failing line, from
    // the mark on as the text after the end.
    if (failed)
        read.unread.assign(rest);
    bool markFound = false;
    const auto keep = [&](std::string_view bytes) {
        if (!markFound) {
            const std::size_t before = std::min(bytes.find(EndOfFileMark), bytes.size());
            if (failed)
                read.unread.append(bytes.substr(0, before));
            if (before == bytes.size())
                return;
            markFound = true;
            bytes.remove_prefix(before);
        }
        read.afterEnd.append(bytes);
    };
    keep(blocks.AfterLines());
    blocks.ReadRest(keep);
    if (markFound) {
        if (failed)
            read.endMarkLine =
                lines + static_cast<std::size_t>(std::count(read.unread.begin(), read.unread.end(), '\r'));
        else
            read.endMarkLine = lines + (reader.LastLineEnded() || lines == 0 ? 1 : 0);
    }
    return read;
}

// Where the second part of a file starts: the start of the first line after its middle, or 0 when there is none
// near it.
unsigned long long SecondPartStart(DataFileReader& file, unsigned long long size)
{
    constexpr std::size_t Reach = 64 * 1024;
    char bytes[Reach + 1];
    const unsigned long long middle = size / 2;
    const std::size_t got = file.ReadAt(middle, bytes, sizeof bytes);
    const auto* lineEnd = static_cast<const char*>(std::memchr(bytes, '\r', std::min(got, Reach)));
    if (lineEnd == nullptr)
        return 0;
    std::size_t start = static_cast<std::size_t>(lineEnd - bytes) + 1;
    if (start < got && bytes[start] == '\n')
        ++start;
    return middle + start;
}

// Adds the reading of the second part of a file to that of the first, which ended at the end of a line after
// `firstLines` lines.
void Join(DayRecordsRead& first, std::size_t firstLines, DayRecordsRead&& second, std::size_t secondLines)
{
    const std::size_t base = first.records.size();
    first.laterRecords = std::move(second.records);
    for (const std::size_t position : second.expired)
        first.expired.push_back(base + position);
    for (auto& [position, tail] : second.tails)
        first.tails.emplace_back(base + position, std::move(tail));
    if (first.firstLineWithTail == 0 && second.firstLineWithTail != 0)
        first.firstLineWithTail = firstLines + second.firstLineWithTail;
    for (const TActivityKey& key : second.keptKeys)
        if (std::find(first.keptKeys.begin(), first.keptKeys.end(), key) == first.keptKeys.end())
            first.keptKeys.push_back(key);
    first.recordsOfDay += second.recordsOfDay;
    for (const auto& [runDay, count] : second.dayRuns) {
        if (!first.dayRuns.empty() && first.dayRuns.back().first == runDay)
            first.dayRuns.back().second += count;
        else
            first.dayRuns.emplace_back(runDay, count);
    }
    if (second.error) {
        // The error names the line as the second part counted it: read the line again under its number in the
        // file.
        first.error = second.error;
        const std::string_view failing = std::string_view(second.unread).substr(0, second.unread.find('\r'));
        try {
            DayRecordFields fields;
            ParseDayRecordLine(failing, firstLines + secondLines, fields);
        } catch (...) {
            first.error = std::current_exception();
        }
    }
    first.unread = std::move(second.unread);
    first.afterEnd = std::move(second.afterEnd);
    if (second.endMarkLine != 0)
        first.endMarkLine = firstLines + second.endMarkLine;
}
} // namespace

DayRecordsRead ReadDayRecords(DataFileReader& file, int32_t day, std::string_view autoDeleteDaysText,
                              std::vector<AInfo> storage, std::size_t partsFrom)
{
    const auto size = static_cast<unsigned long long>(std::max(file.Identity().size, 0LL));
    const unsigned long long secondStart = size >= partsFrom ? SecondPartStart(file, size) : 0;
    std::size_t firstLines = 0;
    if (secondStart == 0) {
        // The system hands out the records' memory on another thread while the first blocks are read; the
        // records are written far behind it. Mapping changes no byte, so it is harmless even where the list has
        // outgrown that memory and given it back. A small list is not worth a thread.
        constexpr std::size_t WorthAThread = 1 << 20;
        const std::size_t bytes = storage.capacity() * sizeof(AInfo);
        std::jthread prefault;
        if (bytes >= WorthAThread)
            prefault = std::jthread([records = storage.data(), bytes] { PrefaultMemory(records, bytes); });
        return ReadStretch(file, 0, UINT64_MAX, day, autoDeleteDaysText, std::move(storage), firstLines);
    }

    // A large file is read in two halves at once, the second on a thread of its own into records of its own, which
    // then follow the first half's where they are.
    DayRecordsRead second;
    std::size_t secondLines = 0;
    std::exception_ptr secondFailure;
    const std::size_t secondCapacity = storage.capacity() - storage.capacity() * secondStart / size + 1;
    std::jthread reading([&] {
        try {
            std::vector<AInfo> records;
            records.reserve(secondCapacity);
            second =
                ReadStretch(file, secondStart, UINT64_MAX, day, autoDeleteDaysText, std::move(records), secondLines);
        } catch (...) {
            secondFailure = std::current_exception();
        }
    });
    DayRecordsRead first = ReadStretch(file, 0, secondStart, day, autoDeleteDaysText, std::move(storage), firstLines);
    reading.join();
    // A failing line or an end-of-file mark in the first part ends the records there; the first part's reading
    // then holds the rest of the file.
    if (first.error || !first.afterEnd.empty() || first.endMarkLine != 0)
        return first;
    if (secondFailure)
        std::rethrow_exception(secondFailure);
    Join(first, firstLines, std::move(second), secondLines);
    return first;
}
