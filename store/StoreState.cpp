/*
 * Defines the store's three lists and the lookups on them: a description by catalogue key, a day's
 * record by key through the day index, saving both files, and a reset back to the start-up state.
 */
#include "store/StoreState.h"

#include "store/CatalogueFile.h"
#include "store/DataFileState.h"
#include "store/DayRecordFile.h"
#include "store/DiskState.h"

std::vector<AActDesc> ActDescList;
TInfoList InfoList;
std::vector<AInfo> ExpiredList;
const char* const UnknownActivityText = "<Unknown (probably deleted) activity>";

std::string GetActDescription(const std::string& actNum)
{
    for (const AActDesc& desc : ActDescList)
        if (desc.ActNum == actNum)
            return desc.Description;
    return UnknownActivityText;
}

const AInfo* FindInfo(int32_t day, const std::string& actNum)
{
    // Only that day's positions are checked, not the whole list.
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == actNum)
            return &InfoList[index];
    return nullptr;
}

void UpdateInfo(int32_t day, const std::string& actNum, const std::string& note, double timeSpend)
{
    // Every match is updated, unlike FindInfo, which stops at the first.
    for (const std::size_t index : InfoList.IndicesOfDay(day))
        if (InfoList[index].ActNum == actNum)
            InfoList.SetTimeAndNote(index, timeSpend, note);
}

void SaveAll()
{
    SaveInfo();
    SaveActDescs();
}

void ResetStore()
{
    ActDescList.clear();
    InfoList.Clear();
    ExpiredList.clear();
    DayRecordFileState = {};
    CatalogueFileState = {};
    ForgetDiskState();
}
