#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/Paths.h"
#include "store/ArchiveFile.h"
#include "store/CatalogueFile.h"
#include "store/CatalogueMerge.h"
#include "store/ConflictCopies.h"
#include "store/ConflictCopyNames.h"
#include "store/DayRecordFile.h"
#include "store/DayRecordMerge.h"
#include "store/DiskMerge.h"
#include "store/DiskMergeShared.h"
#include "store/DiskState.h"
#include "store/StoreState.h"

// The sync tools' conflict copies beside the data files: each merged into the data file of its kind, saved, and
// set aside.

using namespace DiskMergeShared;

namespace {

// How long a fresh copy is left to the program that wrote it, and how old a copy may be to count as fresh.
constexpr std::chrono::seconds OwnerGrace{5};
constexpr std::chrono::seconds FreshCopy{120};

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

} // namespace

void DiskMergeShared::MergeConflictCopies()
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
