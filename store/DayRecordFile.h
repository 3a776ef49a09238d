#pragma once
// The day record file: one line per day record, "Date|ActNum|TimeSpend|Note|". A load reads it into InfoList,
// archives the records that expired, and seeds the day; a save replaces it by InfoList.
#include <cstdint>
#include <string>

// Replaces InfoList by the kept records of the day record file plus the records seeded for the day, in three
// steps: the file's lines are read (ReadDayRecords), the expired ones are archived, and the day is seeded.
// autoDeleteDaysText is the live auto-delete field, read as an integer text; archive is the live archive check
// mark. A line that cannot be read ends the load with an error naming the file and the line; nothing is archived
// or seeded then. Expired records reach the archive exactly once, also when the program ends half-way: after an
// archive, the day record file is rewritten at once without them. When archiving fails they stay in the day
// record file.
void LoadInfo(int32_t day, const std::string& autoDeleteDaysText, bool archive);

// Replaces the day record file by InfoList, as WriteDataFile replaces a file.
void SaveInfo();
