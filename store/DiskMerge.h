#pragma once
// Keeping what another computer (through a file-sync tool), an editor or a script wrote into the data folder.
//
// The store remembers, for each data file, which file it last read or wrote (device, inode, size, modification
// time) and a compact picture of the records it held then: the merge base. Before every save (SaveInfo,
// SaveActDescs, SaveAll, and so every save of the window) one stat tells whether the file on disk is still that
// one. When it is, the save writes as it always did. When it is not, the save reads the disk's file, merges it
// three ways with the lists (base, the lists, the disk) and writes the result, unless the result is what the disk
// already holds; the lists then hold the merged records. The sync tools' conflict copies of the data files are
// merged in as well, without a base, and set aside into the folder "merged".
//
// What the window does:
// - SetMergeListener once at start: the listener runs, inside the save or MergeFromDisk, after every merge that
//   changed the lists or has something to tell. Refresh what shows the lists (day list, totals, title, an open
//   Activities page) in the listener itself, before the next tick; the running activity reads its record's time
//   from InfoList each tick, so it goes on adding on top of the merged time by itself. Show the messages
//   (MergeReport::Messages) queued, one box per report.
// - Drop the undo steps of the records and activities the report names (TouchesRecord, TouchesActivity).
// - When a data file or a conflict copy appears or changes in the data folder (IsWatchedFileName), call
//   MergeFromDisk. When its report says `retry`, a file was caught half-written: call it again a moment later.
// - At start, after LoadActDescs and LoadInfo, call MergeFromDisk once: it takes in the conflict copies found.
//
// Changes to this header are listed here, newest first:
// - MergeFromDisk writes the data file a conflict copy merged into before the copy is set aside.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One day record: its day and activity key.
struct RecordKey
{
    int32_t day = 0;
    std::string actNum;
    bool operator==(const RecordKey&) const = default;
};

// Both computers changed the note of one day record to different texts: both are kept, mine first.
struct NoteCollision
{
    int32_t day = 0;
    std::string actNum;
    std::string mine;
    std::string theirs;
};

// Both computers changed one activity's description: mine is kept, theirs is only told.
struct DescriptionCollision
{
    std::string actNum;
    std::string kept;
    std::string other;
};

// A sync tool's conflict copy of a data file, merged in or left where it is.
struct ConflictCopyResult
{
    std::string path;             // where it was found
    std::string setAsideTo;       // where it went ("merged/..."); empty when it stays
    std::size_t recordsTaken = 0; // day records, activities or archive lines it added or changed
    std::string error;            // why it could not be read; empty when it was merged
};

// A data file on disk that changed and does not read (a malformed line written by something else). It is never
// replaced: a save writes the lists beside it, under a name saying whose they are.
struct UnreadableDiskFile
{
    std::string path;    // the data file that does not read
    std::string error;   // why
    std::string savedTo; // where this program's records went; empty when nothing was saved (MergeFromDisk)
};

struct MergeReport
{
    // Day records and activities whose content the merge took from the disk or a conflict copy: added, changed or
    // removed in the lists. Undo steps of these must go.
    std::vector<RecordKey> changedRecords;
    std::vector<std::string> changedActivities;
    bool dayRecordsChanged = false; // InfoList changed
    bool catalogueChanged = false;  // ActDescList changed
    std::vector<NoteCollision> noteCollisions;
    std::vector<DescriptionCollision> descriptionCollisions;
    std::vector<ConflictCopyResult> conflictCopies;
    std::vector<UnreadableDiskFile> unreadable;
    // A data file could not be read just now (e.g. caught half-written): try MergeFromDisk again a moment later.
    bool retry = false;

    bool ChangedLists() const { return dayRecordsChanged || catalogueChanged; }
    // Whether there is anything to show or do.
    bool Empty() const;
    bool TouchesRecord(int32_t day, const std::string& actNum) const;
    bool TouchesActivity(const std::string& actNum) const;
    // What to tell the user, one text per line of news: note and description collisions, conflict copies taken
    // or left, files that do not read and where the records went. Empty when there is nothing to tell.
    std::string Messages() const;
    // Adds another report's findings to this one.
    void Add(MergeReport other);
};

// Called after every merge that changed the lists or has something to tell. Null to stop.
using MergeListener = std::function<void(const MergeReport&)>;
void SetMergeListener(MergeListener listener);

// Takes in what changed on disk since the store last read or wrote it, into the lists, and the conflict copies
// beside the data files. What changed on disk is not written back (the next save writes the merged lists, if they
// differ from the disk); a conflict copy's records are saved into their data file before the copy is set aside. Calls
// the listener as a save does, and returns the same report. Throws only on a failure of the folder itself; a file that
// does not read is reported.
MergeReport MergeFromDisk();

// Whether a file name in the data folder is one of the data files or a sync tool's conflict copy of one: what
// the watcher reacts to.
bool IsWatchedFileName(const std::string& name);
