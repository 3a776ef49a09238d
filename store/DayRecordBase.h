#pragma once
// What the day record file held when the store last read or wrote it, kept small: per record its day, its key,
// its time and a hash of its note. A merge needs no more of it: whether a side changed a note shows in the hash,
// and the two new texts come from the sides themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/AInfo.h"
#include "store/TInfoList.h"

// A hash of a note's text; the empty note has hash 0.
uint64_t HashNoteText(std::string_view text);

class DayRecordBase
{
public:
    struct Entry
    {
        double time;
        uint64_t noteHash;
        int32_t day;
        uint32_t key; // number in Keys()
    };

    void Clear();
    // Replaces the base by these records, in their order.
    void Assign(const TInfoList& records);
    void Assign(const std::vector<AInfo>& records, const std::vector<AInfo>& later = {});
    void Add(const AInfo& record);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    const TActivityKey& Key(uint32_t number) const { return keys_[number]; }
    // The record's key text, comparable with the keys of AInfo by where it lies.
    const std::string* KeyText(std::size_t index) const { return &keys_[entries_[index].key].str(); }

private:
    uint32_t KeyNumber(const TActivityKey& key);

    std::vector<Entry> entries_;
    std::vector<TActivityKey> keys_;
    std::unordered_map<const std::string*, uint32_t> numbers_;
    const std::string* lastKey_ = nullptr;
    uint32_t lastNumber_ = 0;
};
