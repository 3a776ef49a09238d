/*
 * Looks up the day's record indices in InfoList and appends every new record through one helper,
 * which stores the day as a double with the given key, zero time and an empty note.
 */
#include "store/NewActivityRecord.h"

#include "store/TYUtilsU.h"

namespace {

void AddZeroRecord(int32_t day, const std::string& actNum)
{
    InfoList.Add(AInfo{double(day), actNum, 0, {}});
}

} // namespace

void SeedNewActivity(int32_t day, const std::string& actNum)
{
    const auto& ofDay = InfoList.IndicesOfDay(day);
    if (ofDay.empty()) {
        for (const AActDesc& entry : ActDescList)
            if (!entry.ActNum.empty())
                AddZeroRecord(day, entry.ActNum);
        return;
    }
    // Keys are compared by text, so any record of this activity already on the day stops a second
    // one being added.
    for (std::size_t index : ofDay)
        if (InfoList[index].ActNum == actNum)
            return;
    AddZeroRecord(day, actNum);
}
