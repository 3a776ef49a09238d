#pragma once
// The activity store: the catalogue of activities, the day records, and their data files.
//
// "TYDESC.DAT"    one line per activity:    ActNum|Description|
// "TYUSER.DAT"    one line per day record:  Date|ActNum|TimeSpend|Note|
// "TYArchive.dat" expired day records, appended load after load, never read.
// Lines end with CR LF; there is no quoting. Files live in the data folder (Paths::DataFile).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/AInfo.h"
#include "store/TInfoList.h"

extern std::vector<AActDesc> ActDescList;
extern TInfoList InfoList;
extern std::vector<AInfo> ExpiredList;

extern const char* const UnknownActivityText; // "<Unknown (probably deleted) activity>"

// Fields are the texts before each separator; text after the last separator is dropped.
void SplitFields(std::string_view text, char separator, std::vector<std::string>& fields);

// The description of the first catalogue entry whose key equals the given one exactly, or UnknownActivityText.
std::string GetActDescription(const std::string& actNum);

// Sets time and note of every record of that day and key; adds nothing when none matches.
void UpdateInfo(int32_t day, const std::string& actNum, const std::string& note, double timeSpend);

void SaveInfo();
void ArchiveInfo();
void SaveActDescs();
void SaveAll();

// Replaces ActDescList by the catalogue file, keys upper-cased (ASCII letters only).
void LoadActDescs();

// Replaces InfoList by the kept records of the day record file plus the records seeded for the day.
// autoDeleteDaysText is the live auto-delete field, read as an integer text for every line;
// archive is the live archive check mark.
void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive);

// A field as it may be stored: "|" becomes "¦" and a line break a blank, so no text can break a line.
std::string SanitizeField(std::string_view text);
