#pragma once
// What the day record file held when the store last read or wrote it, kept small, since it stands beside the
// lists for the whole run: per record its key's number, its time and a hash of its note, and the days as runs of
// one day. Keys take a byte while there are fewer than 256 activities; a record without time or note costs a bit
// for each.
// A merge needs no more of it: whether a side changed a note shows in the hash, and the two new texts come from
// the sides themselves. Times are kept in whole milliseconds, as the clock adds them; another time is kept exactly
// on the side.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/AInfo.h"
#include "store/NarrowNumbers.h"
#include "store/SparseColumn.h"
#include "store/TInfoList.h"

// A hash of a note's text; the empty note has hash 0, and no other does.
uint32_t HashNoteText(std::string_view text);

class DayRecordBase
{
public:
    // Records of one day that follow each other.
    struct Run
    {
        int32_t day;
        uint32_t count;
    };

    void Clear();
    // Replaces the base by these records, in their order.
    void Assign(const TInfoList& records);
    void Assign(const std::vector<AInfo>& records, const std::vector<AInfo>& later = {});
    // Takes a record's new time and note at its position, or a record after the last.
    void Update(std::size_t index, const AInfo& record);
    void Append(const AInfo& record) { Add(record); }

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.size() == 0; }
    const std::vector<Run>& Runs() const { return runs_; }
    double Time(std::size_t index) const;
    uint32_t NoteHash(std::size_t index) const { return noteHashes_[index]; }
    // The record's key text, comparable with the keys of AInfo by where it lies.
    const std::string* KeyText(std::size_t index) const { return &keyTexts_[keys_[index]].str(); }

private:
    void Add(const AInfo& record);
    // The room for a base built at once, counted first, so that it takes no more than it holds: records, those
    // with a time and those with a note.
    template <typename Records>
    static void Count(const Records& records, std::size_t& count, std::size_t& timed, std::size_t& noted);
    void Reserve(std::size_t count, std::size_t timed, std::size_t noted);
    // The record's time, as milliseconds or kept exactly on the side.
    void StoreTime(std::size_t index, double time);
    uint32_t KeyNumber(const TActivityKey& key);

    std::vector<Run> runs_;
    NarrowNumbers keys_;
    SparseColumn<int32_t> milliseconds_;
    SparseColumn<uint32_t> noteHashes_;
    // Times that are no whole number of milliseconds (or too large for one), by position.
    std::unordered_map<uint32_t, double> exactTimes_;
    std::vector<TActivityKey> keyTexts_;
    std::unordered_map<const std::string*, uint32_t> numbers_;
    // By key number, the number of the key that followed it last.
    std::vector<uint32_t> followers_;
    const std::string* lastKey_ = nullptr;
    uint32_t lastNumber_ = 0;
};
