#include "store/TInfoList.h"

#include <utility>

void TInfoList::Add(AInfo info)
{
    const auto day = static_cast<int32_t>(info.Date);
    byDay_[day].push_back(records_.size());
    records_.push_back(std::move(info));
}

void TInfoList::Assign(std::vector<AInfo>&& records)
{
    records_ = std::move(records);
    byDay_.clear();
    for (std::size_t i = 0; i < records_.size(); ++i)
        byDay_[static_cast<int32_t>(records_[i].Date)].push_back(i);
}

std::vector<AInfo> TInfoList::Release()
{
    byDay_.clear();
    return std::exchange(records_, {});
}

void TInfoList::Clear()
{
    records_.clear();
    byDay_.clear();
}

void TInfoList::Reserve(std::size_t count)
{
    records_.reserve(count);
}

const std::vector<std::size_t>& TInfoList::IndicesOfDay(int32_t day) const
{
    static const std::vector<std::size_t> none;
    auto found = byDay_.find(day);
    return found == byDay_.end() ? none : found->second;
}

void TInfoList::SetTimeAndNote(std::size_t index, double timeSpend, const std::string& note)
{
    records_[index].TimeSpend = timeSpend;
    records_[index].Note = note;
}
