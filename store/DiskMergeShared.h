#pragma once
// What the parts of the disk merge share: the files last read or written, the conflict copies seen, and the reads
// and merges of the data files that the conflict copies' handling uses too.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "store/AInfo.h"
#include "store/ConflictCopies.h"
#include "store/ConflictCopyNames.h"
#include "store/DataFileReplacement.h"
#include "store/DataFileState.h"
#include "store/DayRecordParser.h"
#include "store/DiskState.h"
#include "store/LineWriter.h"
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
    // The file is the one the load read, which a save writes anew in this program's own form when it is not in
    // that form already, even when no record changed; a file this run wrote, or took in whole by a merge, is written
    // only when the records differ.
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
// The activity catalogue as the catalogue file last read or written held it: the merge base.
extern std::vector<AActDesc> catalogueBase;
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
// Merges the catalogue file into ActDescList when it changed on disk, as MergeDayRecordFile does the day records.
bool MergeCatalogueFile(bool saving);
// Merges every conflict copy of the data files into the lists and sets it aside.
void MergeConflictCopies();

// The file at the path is not the one last read or written: another program replaced or changed it. A missing
// file is no change: the save writes it anew, as it would have before.
inline bool ChangedOnDisk(const std::string& path, const KnownFile& file, FileIdentity& now)
{
    if (!file.known || file.path != path)
        return false;
    // Anything but a regular file in its place is no other version of it: the save refuses it as it always did.
    if (!CurrentIdentity(path, now))
        return false;
    return !(now == file.identity);
}

// Writes this program's version of a data file beside the one on disk that does not read.
template <typename WriteLines> std::string SaveBeside(const std::string& fileName, KnownFile& file, WriteLines write)
{
    if (file.beside.empty())
        file.beside = Paths::DataFile(NameForRecordsBeside(fileName, HostName(), FileNameTimeStamp()));
    AtomicFileWriter writer(file.beside);
    LineWriter lines(writer);
    write(lines);
    lines.Flush();
    writer.Commit();
    return file.beside;
}

// The disk's file does not read. A save puts this program's records beside it; a look only tells. Each is told
// once while the file stays as it is.
template <typename WriteLines>
void DoesNotRead(const std::string& fileName, const std::string& path, KnownFile& file, const FileIdentity& now,
                 const std::string& error, bool saving, WriteLines write)
{
    MergeReport& report = MergeNotices::Gathered();
    const bool sameFile = file.unreadableTold && file.unreadable == now;
    if (!sameFile) {
        // Caught half-written, perhaps: one more look a moment later tells.
        report.retry = !saving;
        file.besideTold = false;
    }
    file.unreadable = now;
    file.unreadableTold = true;
    if (saving) {
        const std::string beside = SaveBeside(fileName, file, write);
        if (!file.besideTold)
            report.unreadable.push_back(UnreadableDiskFile{path, error, beside});
        file.besideTold = true;
    } else if (!sameFile) {
        report.unreadable.push_back(UnreadableDiskFile{path, error, {}});
    }
}

} // namespace DiskMergeShared
