#include "store/DayRecordBase.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/DataFile.h"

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
    keys_ = {};
    milliseconds_ = {};
    noteHashes_ = {};
    exactTimes_.clear();
    keyTexts_.clear();
    followers_.clear();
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
    keys_.push_back(KeyNumber(record.ActNum));
    noteHashes_.push_back(HashNoteText(record.Note));
    milliseconds_.push_back(0);
    StoreTime(milliseconds_.size() - 1, record.TimeSpend);
}

void DayRecordBase::StoreTime(std::size_t index, double time)
{
    // A time read back from the file differs from its milliseconds only in the last of its 15 digits. Most records
    // of a file are a day's seeded ones, which hold no time and need no check.
    const double milliseconds = NearestWhole(time * MillisecondsPerDay);
    if (time == 0 || (std::fabs(milliseconds) < 2e9 && milliseconds != ExactTime &&
                      std::fabs(milliseconds / MillisecondsPerDay - time) <= 1e-15 * std::max(1.0, time))) {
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

void DayRecordBase::Reserve(std::size_t count)
{
    keys_.reserve(count);
    milliseconds_.reserve(count);
    noteHashes_.reserve(count);
    // A base of a large file fills megabytes at once.
    AdviseLargePages(keys_.data(), keys_.capacity() * sizeof(uint32_t));
    AdviseLargePages(milliseconds_.data(), milliseconds_.capacity() * sizeof(int32_t));
    AdviseLargePages(noteHashes_.data(), noteHashes_.capacity() * sizeof(uint32_t));
}

void DayRecordBase::Append(DayRecordBase&& later)
{
    // The later base numbers its keys on its own: each of them gets this base's number.
    std::vector<uint32_t> numbers;
    numbers.reserve(later.keyTexts_.size());
    for (const TActivityKey& key : later.keyTexts_)
        numbers.push_back(KeyNumber(key));
    const std::size_t offset = keys_.size();
    Reserve(offset + later.keys_.size());
    for (const uint32_t key : later.keys_)
        keys_.push_back(numbers[key]);
    milliseconds_.insert(milliseconds_.end(), later.milliseconds_.begin(), later.milliseconds_.end());
    noteHashes_.insert(noteHashes_.end(), later.noteHashes_.begin(), later.noteHashes_.end());
    for (const auto& [index, time] : later.exactTimes_)
        exactTimes_.emplace(static_cast<uint32_t>(offset + index), time);
    for (const Run& run : later.runs_) {
        if (!runs_.empty() && runs_.back().day == run.day)
            runs_.back().count += run.count;
        else
            runs_.push_back(run);
    }
    later.Clear();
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
