/*
 * Holds the catalogue file's last known identity and contents (catalogueFile, catalogueBase) and
 * merges ActDescList with the file once its identity has changed. RememberCatalogue sets the base
 * after each load or write; MergeCatalogueBeforeSave runs the merge and decides whether the save
 * must write; ForgetCatalogueFile resets it all before a load.
 */
#include <memory>
#include <unordered_set>

#include "platform/Paths.h"
#include "store/CatalogueFile.h"
#include "store/CatalogueMerge.h"
#include "store/DayRecordFile.h"
#include "store/DiskMerge.h"
#include "store/DiskMergeShared.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

// The activity catalogue's side of the merge with the disk: the catalogue file read whole and merged three ways
// with ActDescList when another program changed it.

using namespace DiskMergeShared;

namespace {

void WriteCatalogueLines(LineWriter& lines)
{
    for (const AActDesc& desc : ActDescList) {
        AppendField(lines.Block(), desc.ActNum);
        AppendField(lines.Block(), desc.Description);
        lines.Block() += LineEnd;
        lines.LineDone();
    }
}

} // namespace

DiskCatalogue DiskMergeShared::ReadWholeCatalogue(const std::string& path)
{
    const FileContent content = ReadFileContent(path);
    DiskCatalogue disk;
    disk.identity = content.Identity();
    KeepTextAfterEnd(disk.state, content);
    ParseCatalogue(content.Text(), disk.entries, &disk.state);
    return disk;
}

namespace {

// Whether a day record of InfoList uses the key.
KeyInUse KeysOfDayRecords()
{
    // Keys are interned, so the set holds each used text's address and the test compares
    // addresses; the shared_ptr keeps the set alive in every copy of the returned function.
    auto keys = std::make_shared<std::unordered_set<const std::string*>>();
    for (const AInfo& record : InfoList)
        keys->insert(&record.ActNum.str());
    return [keys](const std::string& key) { return keys->count(&TActivityKey(key).str()) != 0; };
}

} // namespace

bool DiskMergeShared::MergeCatalogueFile(bool saving)
{
    const std::string path = Paths::DataFile(CatalogueFileName);
    FileIdentity now;
    // Returns true when the file is unchanged, and otherwise whether the merged list differs from
    // the disk; false thus means nothing to write, or the file could not be read.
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
    // The disk's entries, copied before the merge takes them, become the base that the next merge
    // measures changes from.
    std::vector<AActDesc> diskBase = disk.entries;
    MergedCatalogue merged = MergeCatalogues(catalogueBase, ActDescList, std::move(disk.entries), KeysOfDayRecords());
    ActDescList = std::move(merged.entries);
    // The disk's tails first; an entry new here keeps its own.
    auto tails = std::move(disk.state.keyTails);
    // Example: disk tails for A and local tails for A and B give A's tail from disk and B's local
    // one.
    for (auto& tail : CatalogueFileState.keyTails) {
        bool onDisk = false;
        for (const auto& kept : tails)
            onDisk = onDisk || kept.first == tail.first;
        if (!onDisk)
            tails.push_back(std::move(tail));
    }
    CatalogueFileState.keyTails = std::move(tails);
    // The file parsed whole, so no unread lines of an earlier version remain to be written back.
    CatalogueFileState.unreadLines.clear();
    CatalogueFileState.afterEnd = std::move(disk.state.afterEnd);
    catalogueFile.identity = disk.identity;
    catalogueFile.fromLoad = false;
    catalogueBase = std::move(diskBase);
    MergeReport& report = MergeNotices::Gathered();
    // Notices gather across merges: the flag only ever turns on and the lists are appended to.
    report.catalogueChanged = report.catalogueChanged || !merged.changed.empty();
    report.changedActivities.insert(report.changedActivities.end(), merged.changed.begin(), merged.changed.end());
    report.descriptionCollisions.insert(report.descriptionCollisions.end(), merged.collisions.begin(),
                                        merged.collisions.end());
    return !merged.equalsDisk;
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

SaveNeed MergeCatalogueBeforeSave()
{
    const std::string path = Paths::DataFile(CatalogueFileName);
    FileIdentity now;
    // Checked before the merge, which moves catalogueFile.identity to the disk's.
    const bool unchangedOnDisk = catalogueFile.known && catalogueFile.path == path && CurrentIdentity(path, now) &&
                                 now == catalogueFile.identity;
    if (!MergeCatalogueFile(true))
        return SaveNeed::Nothing;
    const auto same = [](const AActDesc& a, const AActDesc& b) {
        return a.ActNum == b.ActNum && a.Description == b.Description;
    };
    // Example: the disk unchanged and the list as last read gives no write, or WriteUnlessSame
    // when the file was only loaded, not written or merged, since.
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

void ForgetCatalogueFile()
{
    catalogueFile = {};
    catalogueBase.clear();
}
