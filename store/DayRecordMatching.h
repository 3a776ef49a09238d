#pragma once
// How the merge of the day records pairs one day's records across two or three versions of the file: each version
// read by day, and the n-th record of an activity on one side matched with the n-th of that activity on another.
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/AInfo.h"
#include "store/DayRecordBase.h"
#include "store/TInfoList.h"

namespace DayRecordMatching {

constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

// One side's records as the merge reads them: a list, a vector, or the base.
class Side
{
public:
    explicit Side(const TInfoList& list) : list_(&list) {}
    explicit Side(const std::vector<AInfo>& records) : records_(&records) {}
    explicit Side(const DayRecordBase& base) : base_(&base) {}

    std::size_t size() const { return list_ ? list_->size() : records_ ? records_->size() : base_->size(); }
    const AInfo& Record(std::size_t index) const { return list_ ? (*list_)[index] : (*records_)[index]; }
    const std::string* Key(std::size_t index) const
    {
        return base_ ? base_->KeyText(index) : &Record(index).ActNum.str();
    }

private:
    const TInfoList* list_ = nullptr;
    const std::vector<AInfo>* records_ = nullptr;
    const DayRecordBase* base_ = nullptr;
};

// A side's records by day: the runs of one day in the side's order. A file holds its days one after the other, so
// a day is one run or a few, and finding a day's records costs one look-up per run rather than per record.
class DayRuns
{
public:
    explicit DayRuns(const Side& side)
    {
        const std::size_t count = side.size();
        for (std::size_t i = 0; i < count; ++i)
            Add(static_cast<int32_t>(side.Record(i).Date), static_cast<uint32_t>(i), 1);
    }
    explicit DayRuns(const DayRecordBase& base)
    {
        uint32_t first = 0;
        for (const DayRecordBase::Run& run : base.Runs()) {
            Add(run.day, first, run.count);
            first += run.count;
        }
    }

    const std::vector<int32_t>& Days() const { return days_; }
    bool Has(int32_t day) const { return byDay_.count(day) != 0; }
    // The positions of the day's records, in order.
    void Gather(int32_t day, std::vector<uint32_t>& into) const
    {
        into.clear();
        const auto found = byDay_.find(day);
        if (found == byDay_.end())
            return;
        for (const Run& run : found->second)
            for (uint32_t i = 0; i < run.count; ++i)
                into.push_back(run.first + i);
    }

private:
    struct Run
    {
        uint32_t first;
        uint32_t count;
    };

    void Add(int32_t day, uint32_t first, uint32_t count)
    {
        if (last_ && day == lastDay_ && last_->back().first + last_->back().count == first) {
            last_->back().count += count;
            return;
        }
        const auto [found, added] = byDay_.try_emplace(day);
        if (added)
            days_.push_back(day);
        last_ = &found->second;
        lastDay_ = day;
        last_->push_back(Run{first, count});
    }

    std::unordered_map<int32_t, std::vector<Run>> byDay_;
    std::vector<int32_t> days_;
    std::vector<Run>* last_ = nullptr;
    int32_t lastDay_ = 0;
};

// One record as the sides hold it: its position on each side, or None.
struct Match
{
    uint32_t primary = None;
    uint32_t other = None;
    uint32_t base = None;
};

// Matches the records of one day: the n-th record of a key on one side with the n-th of that key on another.
// Sides that list the same keys in the same order, as nearly every day does, match by position.
void MatchDay(const Side& primary, const std::vector<uint32_t>& p, const Side& other, const std::vector<uint32_t>& o,
              const Side* base, const std::vector<uint32_t>& b, std::vector<Match>& matches);

// Walks the days of the primary side, then those only the other side has.
template <typename OnDay> void ForEachDay(const DayRuns& primary, const DayRuns& other, OnDay onDay)
{
    for (const int32_t day : primary.Days())
        onDay(day);
    for (const int32_t day : other.Days())
        if (!primary.Has(day))
            onDay(day);
}

} // namespace DayRecordMatching
