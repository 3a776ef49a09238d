/*
 * Gives a day one record per catalogue activity, each with zero time and no note. SeedDay fills a
 * day at load, SeedNewActivity adds one activity's record later, and RemoveUnusedInfo takes such a
 * record back while it is still untouched.
 */
#include "store/DaySeeding.h"

#include <unordered_set>

#include "store/StoreState.h"

void SeedDay(int32_t day, std::size_t recordsOfDay, const std::vector<TActivityKey>& keysPresent)
{
    // A day without records gets one record for every catalogue entry whose key is not empty.
    if (recordsOfDay == 0) {
        for (const AActDesc& desc : ActDescList)
            if (!desc.ActNum.empty())
                InfoList.Add(AInfo{static_cast<double>(day), desc.ActNum, 0, {}});
        return;
    }
    // Equal keys share one text, so the keys present are told apart by where their text lies.
    InfoList.Reserve(InfoList.size() + ActDescList.size());
    std::unordered_set<const std::string*> present;
    for (const TActivityKey& key : keysPresent)
        present.insert(&key.str());
    for (const AActDesc& desc : ActDescList) {
        const TActivityKey key(desc.ActNum);
        // insert gives false for a key a record already has or that this loop just added, so a
        // catalogue entry that appears twice still gets one record.
        if (present.insert(&key.str()).second)
            InfoList.Add(AInfo{static_cast<double>(day), key, 0, {}});
    }
}

void SeedNewActivity(int32_t day, const std::string& actNum)
{
    const TDayIndices ofDay = InfoList.IndicesOfDay(day);
    if (ofDay.empty()) {
        SeedDay(day, 0, {});
        return;
    }
    for (const std::size_t index : ofDay)
        if (InfoList[index].ActNum == actNum)
            return;
    InfoList.Add(AInfo{static_cast<double>(day), actNum, 0, {}});
}

bool RemoveUnusedInfo(int32_t day, const std::string& actNum)
{
    std::vector<std::size_t> ofDay;
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        ofDay.push_back(index);
    // Only the last record of that key on the day is looked at. If that record holds time or a
    // note, the call returns false even when an earlier record of the key is unused.
    for (auto index = ofDay.rbegin(); index != ofDay.rend(); ++index) {
        const AInfo& info = InfoList[*index];
        if (info.ActNum != actNum)
            continue;
        if (info.TimeSpend != 0 || !info.Note.empty())
            return false;
        const std::size_t at = *index;
        std::vector<AInfo> records = InfoList.Release();
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        InfoList.Assign(std::move(records));
        return true;
    }
    return false;
}
