#pragma once
// The activity store: the catalogue of activities, the day records, and their data files.
//
// "TYDESC.DAT"    one line per activity:    ActNum|Description|
// "TYUSER.DAT"    one line per day record:  Date|ActNum|TimeSpend|Note|
// "TYArchive.dat" expired day records, appended load after load, never read.
// Lines end with CR LF; there is no quoting. Files live in the data folder (Paths::DataFile).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/AInfo.h"
#include "store/DayRecordParser.h"
#include "store/SplitFields.h"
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

// The writers replace a file as a whole and leave it untouched when they fail. A file is only replaced from a
// complete reading of it: what the reading rules did not take (the lines from one that failed to load, text after
// a record's fields, text after an end-of-file mark) is written back after the list as it stood, and a file that
// was never read is not replaced unless it is empty.
void SaveInfo();
// Appends ExpiredList to the archive, all lines or none.
void ArchiveInfo();
void SaveActDescs();
void SaveAll();

// The form every activity key is kept in: its ASCII letters upper-cased. The catalogue loader and a new activity
// both make keys through this, so a new activity's day records still find it after a restart.
std::string ActivityKeyText(std::string text);

// Replaces ActDescList by the catalogue file, keys in their kept form (ActivityKeyText).
void LoadActDescs();

// Replaces InfoList by the kept records of the day record file plus the records seeded for the day, in three
// steps: the file's lines are read (ReadDayRecords), the expired ones are archived, and the day is seeded.
// autoDeleteDaysText is the live auto-delete field, read as an integer text; archive is the live archive check
// mark. A line that cannot be read ends the load with an error naming the file and the line; nothing is archived
// or seeded then. Expired records reach the archive exactly once, also when the program ends half-way: after an
// archive, the day record file is rewritten at once without them. When archiving fails they stay in the day
// record file.
void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive);

// Reads the catalogue into ActDescList and returns the day records as they stand, in file order, for a report made
// outside the window program: nothing is created, expired, archived, seeded or written, so it can run beside the
// window program in the same folder. A missing file reads as empty. A line that cannot be read throws, naming the
// file and the line.
std::vector<AInfo> ReadDataFilesOnly();

// The same reading, with every day record handed over as it is read rather than kept, so that a report of a large
// file needs no list of it. The file is read a block at a time: the fields' texts live only during the call.
void ReadDataFilesOnly(const std::function<void(const DayRecordFields&)>& onRecord);

// Gives an activity just added to the catalogue its record of the day at once, as the next load of that day
// would seed it: a day without any record is seeded whole; otherwise the activity alone gets a zero-time record,
// unless it already has one on that day.
void SeedNewActivity(int32_t day, const std::string& actNum);

// Takes back a record that SeedNewActivity or a load added: removes the last record of that day and key while it
// is still untouched (no time, no note). Returns whether it did; a record the user has used stays.
bool RemoveUnusedInfo(int32_t day, const std::string& actNum);

// Once for each data file, a message saying that part of it is not read as records and is kept as it is; empty
// when there is nothing (new) to say.
std::string TakeUnreadTextNotice();

// Empties the three lists and forgets what an earlier failed load left unread, as at start-up.
void ResetStore();

// A field as it may be stored: "|" becomes "¦", and a line break or an end-of-file mark (byte 26) a blank, so no
// text can break a line or hide the lines after it.
std::string SanitizeField(std::string_view text);
