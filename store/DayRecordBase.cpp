#include "store/DayRecordBase.h"

#include <algorithm>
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
    keys_.Clear();
    milliseconds_.Clear();
    noteHashes_.Clear();
    exactTimes_.clear();
    keyTexts_.clear();
    numbers_.clear();
    lastKey_ = nullptr;
}

namespace {
// The time in whole milliseconds, or ExactTime when it is none (or too large for one). A time read back from the
// file differs from its milliseconds only in the last of its 15 digits.
int32_t MillisecondsOf(double time)
{
    const double milliseconds = std::round(time * MillisecondsPerDay);
    if (std::fabs(milliseconds) < 2e9 && milliseconds != ExactTime &&
        std::fabs(milliseconds / MillisecondsPerDay - time) <= 1e-15 * std::max(1.0, time))
        return static_cast<int32_t>(milliseconds);
    return ExactTime;
}
} // namespace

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
    const std::size_t index = keys_.size();
    keys_.PushBack(KeyNumber(record.ActNum));
    noteHashes_.PushBack(HashNoteText(record.Note));
    const int32_t milliseconds = MillisecondsOf(record.TimeSpend);
    if (milliseconds == ExactTime)
        exactTimes_[static_cast<uint32_t>(index)] = record.TimeSpend;
    milliseconds_.PushBack(milliseconds);
}

void DayRecordBase::StoreTime(std::size_t index, double time)
{
    const int32_t milliseconds = MillisecondsOf(time);
    if (milliseconds == ExactTime)
        exactTimes_[static_cast<uint32_t>(index)] = time;
    else if (!exactTimes_.empty())
        exactTimes_.erase(static_cast<uint32_t>(index));
    milliseconds_.Set(index, milliseconds);
}

void DayRecordBase::Update(std::size_t index, const AInfo& record)
{
    noteHashes_.Set(index, HashNoteText(record.Note));
    StoreTime(index, record.TimeSpend);
}

template <typename Records>
void DayRecordBase::Count(const Records& records, std::size_t& count, std::size_t& timed, std::size_t& noted)
{
    for (const AInfo& record : records) {
        timed += MillisecondsOf(record.TimeSpend) != 0;
        noted += !record.Note.empty();
    }
    count += records.size();
}

void DayRecordBase::Reserve(std::size_t count, std::size_t timed, std::size_t noted)
{
    keys_.Reserve(count);
    milliseconds_.Reserve(count, timed);
    noteHashes_.Reserve(count, noted);
}

void DayRecordBase::Assign(const TInfoList& records)
{
    Clear();
    std::size_t count = 0, timed = 0, noted = 0;
    Count(records, count, timed, noted);
    Reserve(count, timed, noted);
    for (const AInfo& record : records)
        Add(record);
}

void DayRecordBase::Assign(const std::vector<AInfo>& records, const std::vector<AInfo>& later)
{
    Clear();
    std::size_t count = 0, timed = 0, noted = 0;
    Count(records, count, timed, noted);
    Count(later, count, timed, noted);
    Reserve(count, timed, noted);
    for (const AInfo& record : records)
        Add(record);
    for (const AInfo& record : later)
        Add(record);
}
