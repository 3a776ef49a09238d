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
#include "store/DiskState.h"
#include "store/LineWriter.h"
#include "store/RecentWrites.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

const std::string ArchiveName = "TYArchive.dat";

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

KnownFile dayFile;
KnownFile catalogueFile;
DayRecordBase dayBase;
std::vector<AActDesc> catalogueBase;
// Conflict copies that did not read, with the file they were then, so that each is told once.
std::vector<std::pair<std::string, FileIdentity>> unreadableCopies;
// This run's writes of the day record file that a sync tool may yet turn into conflict copies, and what the next
// write changes against the base.
RecentWrites recentWrites;
ChangesSinceBase changesToWrite;
// The next write is made over another program's version or the file the load read, not over a write of this run.
bool chainStarts = true;

using SteadyTime = std::chrono::steady_clock::time_point;
// When this run last took in another program's version of the day record file: while the other computer works,
// a fresh conflict copy of the day records may be its own write, which that program adds back itself.
std::optional<SteadyTime> lastOtherVersion;
// Such copies, with when this run first saw them.
std::vector<std::pair<std::string, SteadyTime>> copiesWaiting;
// How long a fresh copy is left to the program that wrote it, and how old a copy may be to count as fresh.
constexpr std::chrono::seconds OwnerGrace{5};
constexpr std::chrono::seconds FreshCopy{120};

MergeListener listener;
int noticeDepth = 0;
MergeReport gathered;

// The file at the path is not the one last read or written: another program replaced or changed it. A missing
// file is no change: the save writes it anew, as it would have before.
bool ChangedOnDisk(const std::string& path, const KnownFile& file, FileIdentity& now)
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

struct DiskDayRecords
{
    DayRecordsRead read;
    FileIdentity identity;
};

// Every record of a day record file, none expiring. Throws as the load does.
DiskDayRecords ReadWholeDayRecordFile(const std::string& path)
{
    DataFileReader file(path);
    DiskDayRecords disk{ReadDayRecords(file, 0, "0", {}), file.Identity()};
    if (disk.read.error)
        std::rethrow_exception(disk.read.error);
    JoinLaterRecords(disk.read);
    return disk;
}

void WriteDayRecordLines(LineWriter& lines)
{
    WriteInfoLines(lines, InfoList, DayRecordFileState.recordTails);
}

// Merges the day record file into InfoList when it changed on disk. Returns whether the lists now differ from the
// disk's file (a save then writes); false when nothing changed or the file does not read.
bool MergeDayRecordFile(bool saving)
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

void WriteCatalogueLines(LineWriter& lines)
{
    for (const AActDesc& desc : ActDescList) {
        AppendField(lines.Block(), desc.ActNum);
        AppendField(lines.Block(), desc.Description);
        lines.Block() += LineEnd;
        lines.LineDone();
    }
}

struct DiskCatalogue
{
    std::vector<AActDesc> entries;
    DataFileState state;
    FileIdentity identity;
};

DiskCatalogue ReadWholeCatalogue(const std::string& path)
{
    const FileContent content = ReadFileContent(path);
    DiskCatalogue disk;
    disk.identity = content.Identity();
    KeepTextAfterEnd(disk.state, content);
    ParseCatalogue(content.Text(), disk.entries, &disk.state);
    return disk;
}

// Whether a day record of InfoList uses the key.
KeyInUse KeysOfDayRecords()
{
    auto keys = std::make_shared<std::unordered_set<const std::string*>>();
    for (const AInfo& record : InfoList)
        keys->insert(&record.ActNum.str());
    return [keys](const std::string& key) { return keys->count(&TActivityKey(key).str()) != 0; };
}

bool MergeCatalogueFile(bool saving)
{
    const std::string path = Paths::DataFile(CatalogueFileName);
    FileIdentity now;
    if (!ChangedOnDisk(path, catalogueFile, now))
        return true;
    DiskCatalogue disk;
    try {
        disk = ReadWholeCatalogue(path);
    } catch (const std::exception& error) {
        DoesNotRead(CatalogueFileName, path, catalogueFile, now, error.what(), saving, WriteCatalogueLines);
        return false;
    }
    catalogueFile.unreadableTold = false;
    catalogueFile.beside.clear();
    std::vector<AActDesc> diskBase = disk.entries;
    MergedCatalogue merged = MergeCatalogues(catalogueBase, ActDescList, std::move(disk.entries), KeysOfDayRecords());
    ActDescList = std::move(merged.entries);
    // The disk's tails first; an entry new here keeps its own.
    auto tails = std::move(disk.state.keyTails);
    for (auto& tail : CatalogueFileState.keyTails) {
        bool onDisk = false;
        for (const auto& kept : tails)
            onDisk = onDisk || kept.first == tail.first;
        if (!onDisk)
            tails.push_back(std::move(tail));
    }
    CatalogueFileState.keyTails = std::move(tails);
    CatalogueFileState.unreadLines.clear();
    CatalogueFileState.afterEnd = std::move(disk.state.afterEnd);
    catalogueFile.identity = disk.identity;
    catalogueFile.fromLoad = false;
    catalogueBase = std::move(diskBase);
    MergeReport& report = MergeNotices::Gathered();
    report.catalogueChanged = report.catalogueChanged || !merged.changed.empty();
    report.changedActivities.insert(report.changedActivities.end(), merged.changed.begin(), merged.changed.end());
    report.descriptionCollisions.insert(report.descriptionCollisions.end(), merged.collisions.begin(),
                                        merged.collisions.end());
    return !merged.equalsDisk;
}

// The archive's lines, each once: a line of the copy that the archive lacks is appended.
std::size_t MergeArchiveCopy(const std::string& copyPath)
{
    const FileContent copy = ReadFileContent(copyPath);
    return AddMissingArchiveLines(copy.Text());
}

std::size_t MergeDayRecordCopyFile(const std::string& copyPath)
{
    DiskDayRecords copy = ReadWholeDayRecordFile(copyPath);
    MergedDayRecords merged = MergeDayRecordCopy(InfoList, DayRecordFileState.recordTails, copy.read.records);
    if (merged.taken == 0)
        return 0;
    InfoList.Assign(std::move(merged.records));
    DayRecordFileState.recordTails = std::move(merged.tails);
    MergeReport& report = MergeNotices::Gathered();
    report.dayRecordsChanged = true;
    report.changedRecords.insert(report.changedRecords.end(), merged.changed.begin(), merged.changed.end());
    // On disk before the copy goes.
    SaveInfo();
    return merged.taken;
}

std::size_t MergeCatalogueCopyFile(const std::string& copyPath)
{
    DiskCatalogue copy = ReadWholeCatalogue(copyPath);
    MergedCatalogue merged = MergeCatalogueCopy(ActDescList, copy.entries);
    MergeReport& report = MergeNotices::Gathered();
    report.descriptionCollisions.insert(report.descriptionCollisions.end(), merged.collisions.begin(),
                                        merged.collisions.end());
    if (merged.taken == 0)
        return 0;
    ActDescList = std::move(merged.entries);
    report.catalogueChanged = true;
    report.changedActivities.insert(report.changedActivities.end(), merged.changed.begin(), merged.changed.end());
    SaveActDescs();
    return merged.taken;
}

// One of this run's writes of the day records came back as a conflict copy: the sync tool preferred the other
// computer's version, made without this write, and the merge against it took the write's changes out of the
// lists. They are put back, saved, and the copy set aside. False when the preferred version is not in place yet:
// the sync tool renames it in a moment after the copy.
bool TakeBackDisplacedWrite(const ConflictCopy& copy, const FileIdentity& identity, ConflictCopyResult& result)
{
    if (dayFile.identity == identity) {
        // Nothing was merged since this write: the version that displaced it is merged first, against it.
        if (FileIdentity current; !CurrentIdentity(Paths::DataFile(DayRecordFileName), current))
            return false;
        MergeDayRecordFile(false);
        if (dayFile.identity == identity)
            return false;
    }
    // What the version that displaced it lacks, known since that version was merged.
    const std::vector<RecordChange>* changes = recentWrites.Find(identity);
    const std::vector<RecordKey> touched = changes ? AddChangesBack(*changes, InfoList) : std::vector<RecordKey>();
    recentWrites.Forget(identity);
    if (!touched.empty()) {
        MergeReport& report = MergeNotices::Gathered();
        report.dayRecordsChanged = true;
        report.changedRecords.insert(report.changedRecords.end(), touched.begin(), touched.end());
        SaveInfo();
    }
    result.recordsTaken = touched.size();
    result.setAsideTo = SetConflictCopyAside(copy.path);
    return true;
}

// A fresh conflict copy of the day records that is none of ours, while another computer works in the folder, is
// most likely that computer's own displaced write, which its program puts back and sets aside itself; merged here
// too, its time would count twice. It is merged here only once it has been left standing for a while.
bool LeftToItsWriter(const std::string& path, const FileIdentity& identity)
{
    if (!lastOtherVersion)
        return false;
    const auto written =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(identity.modifiedNanoseconds)));
    if (std::chrono::system_clock::now() - written > FreshCopy)
        return false;
    const SteadyTime now = std::chrono::steady_clock::now();
    auto waiting = std::find_if(copiesWaiting.begin(), copiesWaiting.end(),
                                [&path](const auto& entry) { return entry.first == path; });
    if (waiting == copiesWaiting.end())
        waiting = copiesWaiting.insert(copiesWaiting.end(), {path, now});
    if (now - waiting->second < OwnerGrace)
        return true;
    copiesWaiting.erase(waiting);
    return false;
}

void MergeConflictCopies()
{
    MergeReport& report = MergeNotices::Gathered();
    for (const ConflictCopy& copy : FindConflictCopies()) {
        FileIdentity now;
        CurrentIdentity(copy.path, now);
        bool told = false;
        for (const auto& [path, identity] : unreadableCopies)
            told = told || (path == copy.path && identity == now);
        if (told)
            continue;
        // Each copy merges into the data file of its kind, which is then saved before the copy leaves.
        if ((copy.dataFile == DayRecordFileName && !dayFile.known) ||
            (copy.dataFile == CatalogueFileName && !catalogueFile.known))
            continue;
        ConflictCopyResult result{copy.path, {}, 0, {}};
        if (copy.dataFile == DayRecordFileName && recentWrites.Find(now)) {
            try {
                if (!TakeBackDisplacedWrite(copy, now, result)) {
                    report.retry = true;
                    continue;
                }
            } catch (const std::exception& error) {
                result.error = error.what();
            }
            report.conflictCopies.push_back(std::move(result));
            continue;
        }
        if (copy.dataFile == DayRecordFileName && LeftToItsWriter(copy.path, now)) {
            report.retry = true;
            continue;
        }
        try {
            if (copy.dataFile == DayRecordFileName)
                result.recordsTaken = MergeDayRecordCopyFile(copy.path);
            else if (copy.dataFile == CatalogueFileName)
                result.recordsTaken = MergeCatalogueCopyFile(copy.path);
            else
                result.recordsTaken = MergeArchiveCopy(copy.path);
            result.setAsideTo = SetConflictCopyAside(copy.path);
        } catch (const std::exception& error) {
            result.error = error.what();
            unreadableCopies.emplace_back(copy.path, now);
        }
        report.conflictCopies.push_back(std::move(result));
    }
}

} // namespace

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

bool KnownCatalogueFile(FileIdentity& identity)
{
    if (!catalogueFile.known || catalogueFile.path != Paths::DataFile(CatalogueFileName))
        return false;
    identity = catalogueFile.identity;
    return true;
}

void RememberCatalogue(const std::string& path, const FileIdentity& identity, bool written)
{
    catalogueFile.path = path;
    catalogueFile.identity = identity;
    catalogueFile.known = true;
    catalogueFile.fromLoad = !written;
    catalogueFile.unreadableTold = false;
    catalogueFile.beside.clear();
    catalogueBase = ActDescList;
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

SaveNeed MergeCatalogueBeforeSave()
{
    const std::string path = Paths::DataFile(CatalogueFileName);
    FileIdentity now;
    const bool unchangedOnDisk = catalogueFile.known && catalogueFile.path == path && CurrentIdentity(path, now) &&
                                 now == catalogueFile.identity;
    if (!MergeCatalogueFile(true))
        return SaveNeed::Nothing;
    const auto same = [](const AActDesc& a, const AActDesc& b) {
        return a.ActNum == b.ActNum && a.Description == b.Description;
    };
    if (!unchangedOnDisk ||
        !std::equal(ActDescList.begin(), ActDescList.end(), catalogueBase.begin(), catalogueBase.end(), same))
        return SaveNeed::Write;
    // The file on disk is the one last read, written or merged, and the list holds what it holds.
    return catalogueFile.fromLoad ? SaveNeed::WriteUnlessSame : SaveNeed::Nothing;
}

void CatalogueLeftAlone()
{
    catalogueFile.fromLoad = false;
}

void ForgetDayRecordFile()
{
    dayFile = {};
    dayBase.Clear();
    recentWrites.Clear();
}

void ForgetCatalogueFile()
{
    catalogueFile = {};
    catalogueBase.clear();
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
