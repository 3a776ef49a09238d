#include "store/DayRecordBase.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double MillisecondsPerDay = 86400000.0;
// Stands for a time kept exactly on the side.
constexpr int32_t ExactTime = std::numeric_limits<int32_t>::min();
} // namespace

uint32_t HashNoteText(std::string_view text)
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
    const auto folded = static_cast<uint32_t>(hash ^ (hash >> 32));
    return folded == 0 ? 1 : folded;
}

void DayRecordBase::Clear()
{
    runs_ = {};
    keys_ = {};
    milliseconds_ = {};
    noteHashes_ = {};
    exactTimes_.clear();
    keyTexts_.clear();
    numbers_.clear();
    lastKey_ = nullptr;
}

double DayRecordBase::Time(std::size_t index) const
{
    const int32_t milliseconds = milliseconds_[index];
    if (milliseconds != ExactTime)
        return milliseconds / MillisecondsPerDay;
    return exactTimes_.at(static_cast<uint32_t>(index));
}

uint32_t DayRecordBase::KeyNumber(const TActivityKey& key)
{
    // Records of one activity follow each other often enough that the last key is worth trying first.
    const std::string* text = &key.str();
    if (text == lastKey_)
        return lastNumber_;
    const auto [found, added] = numbers_.try_emplace(text, static_cast<uint32_t>(keyTexts_.size()));
    if (added)
        keyTexts_.push_back(key);
    lastKey_ = text;
    lastNumber_ = found->second;
    return lastNumber_;
}

void DayRecordBase::Add(const AInfo& record)
{
    const auto day = static_cast<int32_t>(record.Date);
    if (runs_.empty() || runs_.back().day != day)
        runs_.push_back(Run{day, 0});
    ++runs_.back().count;
    keys_.push_back(KeyNumber(record.ActNum));
    noteHashes_.push_back(HashNoteText(record.Note));
    milliseconds_.push_back(0);
    StoreTime(milliseconds_.size() - 1, record.TimeSpend);
}

void DayRecordBase::StoreTime(std::size_t index, double time)
{
    // A time read back from the file differs from its milliseconds only in the last of its 15 digits.
    const double milliseconds = std::round(time * MillisecondsPerDay);
    if (std::fabs(milliseconds) < 2e9 && milliseconds != ExactTime &&
        std::fabs(milliseconds / MillisecondsPerDay - time) <= 1e-15 * std::max(1.0, time)) {
        milliseconds_[index] = static_cast<int32_t>(milliseconds);
        if (!exactTimes_.empty())
            exactTimes_.erase(static_cast<uint32_t>(index));
    } else {
        exactTimes_[static_cast<uint32_t>(index)] = time;
        milliseconds_[index] = ExactTime;
    }
}

void DayRecordBase::Update(std::size_t index, const AInfo& record)
{
    noteHashes_[index] = HashNoteText(record.Note);
    StoreTime(index, record.TimeSpend);
}

void DayRecordBase::Assign(const TInfoList& records)
{
    Clear();
    keys_.reserve(records.size());
    milliseconds_.reserve(records.size());
    noteHashes_.reserve(records.size());
    for (const AInfo& record : records)
        Add(record);
}

void DayRecordBase::Assign(const std::vector<AInfo>& records, const std::vector<AInfo>& later)
{
    Clear();
    const std::size_t count = records.size() + later.size();
    keys_.reserve(count);
    milliseconds_.reserve(count);
    noteHashes_.reserve(count);
    for (const AInfo& record : records)
        Add(record);
    for (const AInfo& record : later)
        Add(record);
}
