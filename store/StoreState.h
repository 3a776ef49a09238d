#pragma once
// The store's lists: the catalogue of activities, the day records, and the records the last load found expired,
// with the small lookups on them. The data files they come from:
//
// "TYDESC.DAT"    one line per activity:    ActNum|Description|
// "TYUSER.DAT"    one line per day record:  Date|ActNum|TimeSpend|Note|
// "TYArchive.dat" expired day records, appended load after load, never read.
// Lines end with CR LF; there is no quoting. Files live in the data folder (Paths::DataFile).
#include <cstdint>
#include <string>
#include <vector>

#include "store/AInfo.h"
#include "store/TInfoList.h"

extern std::vector<AActDesc> ActDescList;
extern TInfoList InfoList;
extern std::vector<AInfo> ExpiredList;

extern const char* const UnknownActivityText; // "<Unknown (probably deleted) activity>"

// The description of the first catalogue entry whose key equals the given one exactly, or UnknownActivityText.
std::string GetActDescription(const std::string& actNum);

// The first record of that day and key, or nullptr. Valid until the list changes.
const AInfo* FindInfo(int32_t day, const std::string& actNum);

// Sets time and note of every record of that day and key; adds nothing when none matches.
void UpdateInfo(int32_t day, const std::string& actNum, const std::string& note, double timeSpend);

// Saves the day records, then the catalogue.
void SaveAll();

// Empties the three lists and forgets what an earlier failed load left unread, as at start-up.
void ResetStore();
