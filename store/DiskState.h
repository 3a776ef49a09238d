#pragma once
// The store's side of merging what other programs wrote: the data file modules tell it what they read and wrote,
// and ask it before every save whether the file on disk changed since, which then merges it into the lists.
#include <string>
#include <vector>

#include "platform/DataFile.h"
#include "store/AInfo.h"
#include "store/DataFileReplacement.h"
#include "store/DiskMerge.h"

// The day record file was read: its identity and its records, before any expired or was seeded.
void RememberDayRecordsRead(const std::string& path, const FileIdentity& identity, const std::vector<AInfo>& records,
                            const std::vector<AInfo>& later);
// The day record file as last read or written, when there is one: a save writes over that file only.
bool KnownDayRecordFile(FileIdentity& identity);
// InfoList was written to the day record file, which now is `identity`.
void RememberDayRecordsWritten(const std::string& path, const FileIdentity& identity);
// The catalogue file as last read or written, when there is one: a save writes over that file only.
bool KnownCatalogueFile(FileIdentity& identity);
// The catalogue was read into ActDescList, or ActDescList was written.
void RememberCatalogue(const std::string& path, const FileIdentity& identity, bool written);

// Before a save: when the file on disk is not the one last read or written, reads it and merges it into the list.
// Returns what the save should write: nothing when the merged list is what the disk holds, nor when the disk's
// file does not read (this program's records then go beside it, and the report says where); only bytes that
// differ from the file when the list holds the records the load read from it.
SaveNeed MergeDayRecordsBeforeSave();
SaveNeed MergeCatalogueBeforeSave();
// The save found the file the load read already in this program's form, and left it alone.
void DayRecordFileLeftAlone();
void CatalogueLeftAlone();

// While one lives, the reports of the merges are gathered; the listener hears them once the outermost one ends.
class MergeNotices
{
public:
    MergeNotices();
    ~MergeNotices();
    MergeNotices(const MergeNotices&) = delete;
    MergeNotices& operator=(const MergeNotices&) = delete;
    // The report gathered so far.
    static MergeReport& Gathered();
};

// A load begins: until it has read the file, there is nothing to merge against.
void ForgetDayRecordFile();
void ForgetCatalogueFile();

// Forgets every file and base, as at start-up.
void ForgetDiskState();
