#pragma once
// What the parts of the disk merge share: the files last read or written, the conflict copies seen, and the reads
// and merges of the data files that the conflict copies' handling uses too.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataFile.h"
#include "store/AInfo.h"
#include "store/DataFileState.h"
#include "store/DayRecordParser.h"
#include "store/RecentWrites.h"

namespace DiskMergeShared {

// What the store last read from or wrote to one data file.
struct KnownFile
{
    std::string path;
    FileIdentity identity;
    bool known = false;
    // A changed file that did not read, so that it is told once rather than at every look.
    FileIdentity unreadable;
    bool unreadableTold = false;
    // Where this run saved its records beside a file that does not read; the same name is used again while the
    // file stays unreadable. And whether the user has been told where.
    std::string beside;
    bool besideTold = false;
    // The file is the one the load read, which a save writes anew in this program's own form even when no record
    // changed; a file this run wrote, or took in whole by a merge, is written only when the records differ.
    bool fromLoad = false;
};

struct DiskDayRecords
{
    DayRecordsRead read;
    FileIdentity identity;
};

struct DiskCatalogue
{
    std::vector<AActDesc> entries;
    DataFileState state;
    FileIdentity identity;
};

using SteadyTime = std::chrono::steady_clock::time_point;

extern KnownFile dayFile;
extern KnownFile catalogueFile;
// Conflict copies that did not read, with the file they were then, so that each is told once.
extern std::vector<std::pair<std::string, FileIdentity>> unreadableCopies;
// This run's writes of the day record file that a sync tool may yet turn into conflict copies.
extern RecentWrites recentWrites;
// When this run last took in another program's version of the day record file: while the other computer works,
// a fresh conflict copy of the day records may be its own write, which that program adds back itself.
extern std::optional<SteadyTime> lastOtherVersion;
// Such copies, with when this run first saw them.
extern std::vector<std::pair<std::string, SteadyTime>> copiesWaiting;

// Every record of a day record file, none expiring. Throws as the load does.
DiskDayRecords ReadWholeDayRecordFile(const std::string& path);
DiskCatalogue ReadWholeCatalogue(const std::string& path);
// Merges the day record file into InfoList when it changed on disk. Returns whether the lists now differ from the
// disk's file (a save then writes); false when nothing changed or the file does not read.
bool MergeDayRecordFile(bool saving);
// Merges every conflict copy of the data files into the lists and sets it aside.
void MergeConflictCopies();

} // namespace DiskMergeShared
