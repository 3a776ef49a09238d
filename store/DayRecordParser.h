#pragma once
// Reading the day record file's lines ("Date|ActNum|TimeSpend|Note|"). The window program's load and the
// read-only reading of the command line both read records here: one line at a time, every record of a file's
// content in turn, or, for a load, the whole content with the records that expire.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DataFile.h"
#include "store/AInfo.h"

// The name the errors give the day record file.
extern const char* const DayRecordFileName; // "TYUSER.DAT"

// One day record line's fields; the texts are views into the line.
struct DayRecordFields
{
    int32_t date = 0;
    std::string_view key;
    double timeSpend = 0;
    std::string_view note;
    // What follows the note's separator: further fields, or text after the last separator.
    std::string_view tail;
    // The number of the reader's key that `key` is, when the reader already knew it while reading the line.
    std::size_t knownKey = SIZE_MAX;
};

// Reads one line, without its line end. The first field that is missing or cannot be read, in the order day,
// time spent, note, throws (EListError "List index out of bounds (N)", EConvertError) naming the day record file
// and lineNumber. A time spent of a million days or more is refused as damaged.
void ParseDayRecordLine(std::string_view line, std::size_t lineNumber, DayRecordFields& fields);

// The records of a day record file's content in file order, under the line rules of the data files (a carriage
// return ends a line, an end-of-file mark ends the content). Keys are found in a small table of the keys met so
// far, so a key's text is looked up among all keys once per file rather than once per record.
class DayRecordReader
{
public:
    explicit DayRecordReader(std::string_view content);

    // Goes on with the next part of the same file's readable text, which starts at a line's start: the line
    // numbers and the keys met go on from the part before. Searches no end-of-file mark.
    void Continue(std::string_view content);

    // The next record; false after the last. Throws as ParseDayRecordLine; Rest() then starts with the failing
    // line.
    bool Next(DayRecordFields& fields);
    // The record of fields read by Next; keyNumber tells the distinct keys of this reader apart (0, 1, … in the
    // order they first appear).
    AInfo Record(const DayRecordFields& fields, std::size_t& keyNumber);
    AInfo Record(const DayRecordFields& fields);
    std::size_t LineNumber() const { return lineNumber_; }
    // Whether the last line read had a line end.
    bool LastLineEnded() const { return lastLineEnded_; }
    // The readable content from the line after the last one read, or from the one that failed.
    std::string_view Rest() const { return content_.substr(failed_ ? failedAt_ : position_); }
    // An upper bound of the number of records left: the line ends left plus one.
    std::size_t RecordsLeftAtMost() const;

private:
    // Reads a line of the usual shape at once ("day|key|time|note|" with plain digits and its line end); false,
    // having read nothing, for any other line.
    bool NextUsual(DayRecordFields& fields);
    const TActivityKey& Key(const DayRecordFields& fields, std::size_t& keyNumber);
    const TActivityKey& LookUp(std::string_view text, std::size_t& keyNumber);

    std::string_view content_; // up to the end-of-file mark
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
    bool failed_ = false;
    std::size_t failedAt_ = 0;
    bool lastLineEnded_ = false;
    // The keys met so far by number, their hashes, and the table that finds them: key number + 1 by hash, 0 where
    // free.
    std::vector<TActivityKey> keys_;
    std::vector<std::size_t> hashes_;
    std::vector<uint32_t> slots_;
    // A file repeats its days' activities in the same order, so the key that followed a key last time is tried
    // first, before any hashing.
    std::vector<uint32_t> followers_;
    std::size_t lastKey_ = 0;
};

// What a load takes from the day record file's content before anything is archived or seeded. Reads no file and
// changes no list.
struct DayRecordsRead
{
    // The records read, in file order, the expiring ones included.
    std::vector<AInfo> records;
    // When the file was read in two parts at once, the second part's records, which follow `records`: they stay
    // where they were made until JoinLaterRecords moves them. Positions below count across both.
    std::vector<AInfo> laterRecords;
    // Positions in `records` of those older than the auto-delete limit, ascending.
    std::vector<std::size_t> expired;
    // What followed a record's fields, by position in `records`.
    std::vector<std::pair<std::size_t, std::string>> tails;
    // The first line with such text, or 0.
    std::size_t firstLineWithTail = 0;
    // Each key of a record that stays, once.
    std::vector<TActivityKey> keptKeys;
    // How many records the loaded day has.
    std::size_t recordsOfDay = 0;
    // The records' days as runs of one day in file order: (day, how many records).
    std::vector<std::pair<int32_t, uint32_t>> dayRuns;
    // What ended the reading before the end, and the content from that line on; the records before it are read.
    std::exception_ptr error;
    std::string unread;
    // Read from a file a block at a time only: the text from the end-of-file mark on, and the mark's line (0
    // without a mark).
    std::string afterEnd;
    std::size_t endMarkLine = 0;
};

// Moves the later records of a reading after its first ones, so that `records` holds them all.
void JoinLaterRecords(DayRecordsRead& read);

// The records a day record file of `fileBytes` bytes can hold, as room to reserve before reading it: lines are
// rarely shorter than 32 bytes, and room reserved ahead spares the reading moving every record as the list grows.
inline std::size_t DayRecordRoomFor(long long fileBytes)
{
    constexpr long long ShortLine = 32;
    return static_cast<std::size_t>(fileBytes > 0 ? fileBytes / ShortLine : 0) + 1;
}

// Reads every record of the day record file's content for a load of `day`. autoDeleteDaysText is read as an
// integer text when the first line is; a record expires when day > its day + that limit and the limit is above 0.
// `storage` lends its memory to the records; room it has beyond them stays free for more.
DayRecordsRead ReadDayRecords(std::string_view content, int32_t day, std::string_view autoDeleteDaysText,
                              std::vector<AInfo> storage = {});
// The same, reading the file a block at a time and reading each block's lines while it is still in the cache,
// without ever holding the whole file. A file of partsFrom bytes or more is read in two parts at once. Errors
// reading the file throw EInOutError; the records' capacity is `storage`'s, grown when the file has more.
constexpr std::size_t DayRecordPartsFrom = 2 << 20;
DayRecordsRead ReadDayRecords(DataFileReader& file, int32_t day, std::string_view autoDeleteDaysText,
                              std::vector<AInfo> storage, std::size_t partsFrom = DayRecordPartsFrom);
