#include "store/DayRecordBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double MillisecondsPerDay = 86400000.0;
// Stands for a time kept exactly on the side.
constexpr int32_t ExactTime = std::numeric_limits<int32_t>::min();

// The whole number nearest to x, without a call into the math library: adding 1.5 * 2^52 leaves no room for a
// fraction. What it gives for a half or a huge x does not matter, since the caller checks it against the time.
double NearestWhole(double x)
{
    constexpr double Shift = 6755399441055744.0;
    return x >= 0 ? (x + Shift) - Shift : -((-x + Shift) - Shift);
}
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
    followers_.clear();
    numbers_.clear();
    lastKey_ = nullptr;
}

namespace {
// The time in whole milliseconds, or ExactTime when it is none (or too large for one). A time read back from the
// file differs from its milliseconds only in the last of its 15 digits. Most records of a file are a day's seeded
// ones, which hold no time and need no check.
int32_t MillisecondsOf(double time)
{
    if (time == 0)
        return 0;
    const double milliseconds = NearestWhole(time * MillisecondsPerDay);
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
    // A file repeats its days' activities in the same order, so the key that followed this one's predecessor last
    // time is tried first, before any hashing; then the last key itself.
    const std::string* text = &key.str();
    const uint32_t previous = lastNumber_;
    if (lastKey_ != nullptr) {
        const uint32_t guess = followers_[previous];
        if (guess < keyTexts_.size() && &keyTexts_[guess].str() == text) {
            lastKey_ = text;
            lastNumber_ = guess;
            return guess;
        }
        if (text == lastKey_)
            return lastNumber_;
    }
    const auto [found, added] = numbers_.try_emplace(text, static_cast<uint32_t>(keyTexts_.size()));
    if (added) {
        keyTexts_.push_back(key);
        followers_.push_back(UINT32_MAX);
    }
    if (lastKey_ != nullptr)
        followers_[previous] = found->second;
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
