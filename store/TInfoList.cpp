/*
 * Keeps the day records in one or two vectors, read as one list by position or iterator, plus a
 * map from day to runs of consecutive positions that Add, both Assigns, Release and Clear update
 * or empty along with the records.
 */
#include "store/TInfoList.h"

#include <iterator>
#include <utility>

std::size_t TDayIndices::size() const
{
    std::size_t total = 0;
    for (std::size_t run = 0; run < count_; ++run)
        total += runs_[run].count;
    return total;
}

TInfoList::const_iterator TInfoList::begin() const
{
    const AInfo* const first = records_.data();
    const AInfo* const later = later_.data();
    if (later_.empty())
        return {first, first + records_.size(), nullptr, nullptr};
    // An empty first part would leave begin on a record that isn't there, since ++ never runs to
    // switch parts, so begin starts on later_ directly.
    if (records_.empty())
        return {later, later + later_.size(), nullptr, nullptr};
    return {first, first + records_.size(), later, later + later_.size()};
}

TInfoList::const_iterator TInfoList::end() const
{
    // Iterators compare only their position, so end must be the end of whichever part a walk
    // finishes in.
    const AInfo* const last = later_.empty() ? records_.data() + records_.size() : later_.data() + later_.size();
    return {last, last, nullptr, nullptr};
}

void TInfoList::Index(std::size_t position)
{
    auto& runs = byDay_[static_cast<int32_t>((*this)[position].Date)];
    const auto index = static_cast<uint32_t>(position);
    // A position right after the day's last run extends it: run {10, 3} covers 10 to 12, and
    // position 13 makes it {10, 4}.
    if (!runs.empty() && runs.back().first + runs.back().count == index)
        ++runs.back().count;
    else
        runs.push_back({index, 1});
}

void TInfoList::Add(AInfo info)
{
    LastPart().push_back(std::move(info));
    // LastPart put the record at the end of the list, so its position is size() - 1.
    Index(size() - 1);
}

void TInfoList::Assign(std::vector<AInfo>&& records)
{
    records_ = std::move(records);
    later_.clear();
    byDay_.clear();
    // A day's records mostly follow each other, so the index is looked up once per run of one day.
    std::vector<TDayIndices::Run>* runs = nullptr;
    int32_t runDay = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto day = static_cast<int32_t>(records_[i].Date);
        if (runs == nullptr || day != runDay) {
            runs = &byDay_[day];
            runDay = day;
            // A run starts at count 0, and the next line counts its first record too. Days 5, 5,
            // 7, 5 give day 5 the runs {0, 2} and {3, 1}, and day 7 the run {2, 1}.
            runs->push_back({static_cast<uint32_t>(i), 0});
        }
        ++runs->back().count;
    }
}

void TInfoList::Assign(std::vector<AInfo>&& records, const std::vector<std::pair<int32_t, uint32_t>>& dayRuns,
                       std::vector<AInfo>&& later)
{
    records_ = std::move(records);
    later_ = std::move(later);
    byDay_.clear();
    std::vector<TDayIndices::Run>* runs = nullptr;
    int32_t runDay = 0;
    uint32_t start = 0;
    for (const auto& [day, count] : dayRuns) {
        if (runs == nullptr || day != runDay) {
            runs = &byDay_[day];
            runDay = day;
        }
        // Each run starts at the running total of the earlier counts, whatever their day.
        runs->push_back({start, count});
        start += count;
    }
}

std::vector<AInfo> TInfoList::Release()
{
    byDay_.clear();
    records_.insert(records_.end(), std::make_move_iterator(later_.begin()), std::make_move_iterator(later_.end()));
    later_ = {};
    return std::exchange(records_, {});
}

void TInfoList::Clear()
{
    records_.clear();
    later_.clear();
    byDay_.clear();
}

void TInfoList::Reserve(std::size_t count)
{
    // With two parts only later_ grows, so it reserves just the amount by which count exceeds the
    // first part.
    if (later_.empty())
        records_.reserve(count);
    else if (count > records_.size())
        later_.reserve(count - records_.size());
}

TDayIndices TInfoList::IndicesOfDay(int32_t day) const
{
    auto found = byDay_.find(day);
    return found == byDay_.end() ? TDayIndices() : TDayIndices(found->second.data(), found->second.size());
}

void TInfoList::SetTimeAndNote(std::size_t index, double timeSpend, const std::string& note)
{
    AInfo& record = index < records_.size() ? records_[index] : later_[index - records_.size()];
    record.TimeSpend = timeSpend;
    record.Note = note;
}
