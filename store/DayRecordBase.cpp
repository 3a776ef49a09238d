#include "store/DayRecordBase.h"

#include <cstring>

uint64_t HashNoteText(std::string_view text)
{
    if (text.empty())
        return 0;
    // FNV-1a over 8-byte words, finished by a mix so that near texts land far apart.
    uint64_t hash = 0xCBF29CE484222325u ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * 0x100000001B3u;
        hash ^= hash >> 32;
    }
    if (at < text.size()) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + at, text.size() - at);
        hash = (hash ^ word) * 0x100000001B3u;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    // 0 stands for the empty note only.
    return hash == 0 ? 1 : hash;
}

void DayRecordBase::Clear()
{
    entries_ = {};
    keys_.clear();
    numbers_.clear();
    lastKey_ = nullptr;
}

uint32_t DayRecordBase::KeyNumber(const TActivityKey& key)
{
    // Records of one activity follow each other often enough that the last key is worth trying first.
    const std::string* text = &key.str();
    if (text == lastKey_)
        return lastNumber_;
    const auto [found, added] = numbers_.try_emplace(text, static_cast<uint32_t>(keys_.size()));
    if (added)
        keys_.push_back(key);
    lastKey_ = text;
    lastNumber_ = found->second;
    return lastNumber_;
}

void DayRecordBase::Add(const AInfo& record)
{
    entries_.push_back(Entry{record.TimeSpend, HashNoteText(record.Note), static_cast<int32_t>(record.Date),
                             KeyNumber(record.ActNum)});
}

void DayRecordBase::Assign(const TInfoList& records)
{
    Clear();
    entries_.reserve(records.size());
    for (const AInfo& record : records)
        Add(record);
}

void DayRecordBase::Assign(const std::vector<AInfo>& records, const std::vector<AInfo>& later)
{
    Clear();
    entries_.reserve(records.size() + later.size());
    for (const AInfo& record : records)
        Add(record);
    for (const AInfo& record : later)
        Add(record);
}
