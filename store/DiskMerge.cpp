#include "store/DiskMerge.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "store/ArchiveFile.h"
#include "store/CatalogueFile.h"
#include "store/CatalogueMerge.h"
#include "store/ConflictCopies.h"
#include "store/ConflictCopyNames.h"
#include "store/DataFileReplacement.h"
#include "store/DataFileState.h"
#include "store/DayRecordBase.h"
#include "store/DayRecordFile.h"
#include "store/DayRecordMerge.h"
#include "store/DayRecordParser.h"
#include "store/DiskMergeShared.h"
#include "store/DiskState.h"
#include "store/LineWriter.h"
#include "store/RecentWrites.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

// What every part of the disk merge shares.
namespace DiskMergeShared {
KnownFile dayFile;
KnownFile catalogueFile;
std::vector<std::pair<std::string, FileIdentity>> unreadableCopies;
RecentWrites recentWrites;
std::optional<SteadyTime> lastOtherVersion;
std::vector<std::pair<std::string, SteadyTime>> copiesWaiting;
std::vector<AActDesc> catalogueBase;
} // namespace DiskMergeShared

using namespace DiskMergeShared;

namespace {

const std::string ArchiveName = "TYArchive.dat";

DayRecordBase dayBase;
// What the next write changes against the base.
ChangesSinceBase changesToWrite;
// The next write is made over another program's version or the file the load read, not over a write of this run.
bool chainStarts = true;

MergeListener listener;
int noticeDepth = 0;
MergeReport gathered;

} // namespace

// Every record of a day record file, none expiring. Throws as the load does.
DiskDayRecords DiskMergeShared::ReadWholeDayRecordFile(const std::string& path)
{
    DataFileReader file(path);
    std::vector<AInfo> storage;
    storage.reserve(DayRecordRoomFor(file.Identity().size));
    DiskDayRecords disk{ReadDayRecords(file, 0, "0", std::move(storage)), file.Identity()};
    if (disk.read.error)
        std::rethrow_exception(disk.read.error);
    JoinLaterRecords(disk.read);
    return disk;
}

namespace {

void WriteDayRecordLines(LineWriter& lines)
{
    WriteInfoLines(lines, InfoList, DayRecordFileState.recordTails);
}

} // namespace

// Merges the day record file into InfoList when it changed on disk. Returns whether the lists now differ from the
// disk's file (a save then writes); false when nothing changed or the file does not read.
bool DiskMergeShared::MergeDayRecordFile(bool saving)
{
    const std::string path = Paths::DataFile(DayRecordFileName);
    FileIdentity now;
    if (!ChangedOnDisk(path, dayFile, now))
        return true;
    DiskDayRecords disk;
    try {
        disk = ReadWholeDayRecordFile(path);
    } catch (const std::exception& error) {
        DoesNotRead(DayRecordFileName, path, dayFile, now, error.what(), saving, WriteDayRecordLines);
        return false;
    }
    dayFile.unreadableTold = false;
    dayFile.beside.clear();
    // The base becomes what the disk holds, until a save writes the merged records: a base older than the disk
    // would count the other side's changes twice at the next merge. It is taken before the merge changes them.
    DayRecordBase diskBase;
    diskBase.Assign(disk.read.records);
    // When it replaced one of this run's writes, what it lacks of them is known from its records.
    recentWrites.OtherVersionArrived(dayFile.identity, disk.read.records);
    chainStarts = true;
    MergedDayRecords merged = MergeDayRecords(dayBase, InfoList, DayRecordFileState.recordTails,
                                              std::move(disk.read.records), std::move(disk.read.tails));
    InfoList.Assign(std::move(merged.records));
    DayRecordFileState.recordTails = std::move(merged.tails);
    // The disk's file replaced the one whose unread text the state carried.
    DayRecordFileState.unreadLines.clear();
    DayRecordFileState.afterEnd = std::move(disk.read.afterEnd);
    dayFile.identity = disk.identity;
    dayFile.fromLoad = false;
    dayBase = std::move(diskBase);
    lastOtherVersion = std::chrono::steady_clock::now();
    MergeReport& report = MergeNotices::Gathered();
    report.dayRecordsChanged = report.dayRecordsChanged || !merged.changed.empty();
    report.changedRecords.insert(report.changedRecords.end(), merged.changed.begin(), merged.changed.end());
    report.noteCollisions.insert(report.noteCollisions.end(), merged.noteCollisions.begin(),
                                 merged.noteCollisions.end());
    return !merged.equalsDisk;
}

MergeNotices::MergeNotices()
{
    if (noticeDepth++ == 0)
        gathered = MergeReport{};
}

MergeNotices::~MergeNotices()
{
    if (--noticeDepth != 0)
        return;
    MergeReport report = std::move(gathered);
    gathered = MergeReport{};
    if (listener && !report.Empty()) {
        // The listener runs inside a save, which may itself be unwinding an error: its own failure must not end
        // the program.
        try {
            listener(report);
        } catch (...) {
        }
    }
}

MergeReport& MergeNotices::Gathered()
{
    return gathered;
}

void RememberDayRecordsRead(const std::string& path, const FileIdentity& identity, const std::vector<AInfo>& records,
                            const std::vector<AInfo>& later)
{
    dayFile.path = path;
    dayFile.identity = identity;
    dayFile.known = true;
    dayFile.unreadableTold = false;
    dayFile.beside.clear();
    dayFile.fromLoad = true;
    chainStarts = true;
    dayBase.Assign(records, later);
}

bool KnownDayRecordFile(FileIdentity& identity)
{
    if (!dayFile.known || dayFile.path != Paths::DataFile(DayRecordFileName))
        return false;
    identity = dayFile.identity;
    return true;
}

void RememberDayRecordsWritten(const std::string& path, const FileIdentity& identity)
{
    const bool sameFile = dayFile.known && dayFile.path == path;
    if (sameFile && changesToWrite.inOrder) {
        // Only the changed records are taken into the base: the rest of it is what was written already.
        for (const RecordChange& change : changesToWrite.changed) {
            if (change.position < dayBase.size())
                dayBase.Update(change.position, InfoList[change.position]);
            else
                dayBase.Append(InfoList[change.position]);
        }
    } else {
        dayBase.Assign(InfoList);
    }
    if (sameFile)
        recentWrites.Remember(identity, std::move(changesToWrite.changed), chainStarts);
    chainStarts = false;
    changesToWrite = {};
    dayFile.path = path;
    dayFile.identity = identity;
    dayFile.known = true;
    dayFile.fromLoad = false;
}

SaveNeed MergeDayRecordsBeforeSave()
{
    const std::string path = Paths::DataFile(DayRecordFileName);
    FileIdentity now;
    const bool unchangedOnDisk =
        dayFile.known && dayFile.path == path && CurrentIdentity(path, now) && now == dayFile.identity;
    if (!MergeDayRecordFile(true))
        return SaveNeed::Nothing;
    changesToWrite = {};
    if (!dayFile.known || dayFile.path != path)
        return SaveNeed::Write;
    changesToWrite = FindChangesSinceBase(dayBase, InfoList);
    if (!unchangedOnDisk || !changesToWrite.Empty())
        return SaveNeed::Write;
    // The file on disk is the one last read, written or merged, and the lists hold what it holds. One this program
    // wrote or merged needs nothing; the one the load read is written in this program's form when it is not.
    return dayFile.fromLoad ? SaveNeed::WriteUnlessSame : SaveNeed::Nothing;
}

void DayRecordFileLeftAlone()
{
    dayFile.fromLoad = false;
    changesToWrite = {};
}

void ForgetDayRecordFile()
{
    dayFile = {};
    dayBase.Clear();
    recentWrites.Clear();
}

void ForgetDiskState()
{
    dayFile = {};
    catalogueFile = {};
    dayBase.Clear();
    catalogueBase.clear();
    unreadableCopies.clear();
    recentWrites.Clear();
    changesToWrite = {};
    chainStarts = true;
    lastOtherVersion.reset();
    copiesWaiting.clear();
}

void SetMergeListener(MergeListener newListener)
{
    listener = std::move(newListener);
}

MergeReport MergeFromDisk()
{
    MergeReport report;
    {
        const MergeNotices notices;
        MergeCatalogueFile(false);
        MergeDayRecordFile(false);
        MergeConflictCopies();
        report = MergeNotices::Gathered();
    }
    return report;
}

bool IsWatchedFileName(const std::string& name)
{
    return name == DayRecordFileName || name == CatalogueFileName || name == ArchiveName ||
           !ConflictCopyOf(name).empty();
}
