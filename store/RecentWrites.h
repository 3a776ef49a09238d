#pragma once
// This run's recent writes of the day record file, each with what it changed against the base it was written from.
//
// Two computers that save at about the same time meet in the sync tool, which keeps one version and renames the
// other to a conflict copy. When the copy is one of our writes (the very file: device, inode, size and time, as a
// rename keeps them), the version that displaced it was made without that write's changes, and a merge against it
// took them out of the lists. Those changes are added back: time by what the write added, notes as written.
//
// Writes made one after the other before any version of the other computer came in form a chain. The version that
// displaced the last of them may hold some of the earlier ones (the other computer merged them before it wrote)
// or none. Which, its records tell: a record only this computer changed holds, in that version, the value of the
// last write of ours it took in. What is added back is everything the chain changed after that write.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFile.h"
#include "store/ActivityKey.h"
#include "store/DayRecordBase.h"
#include "store/DiskMerge.h"
#include "store/TInfoList.h"

// One record a write changed: the nth record of its day and key, as the base held it and as it was written.
struct RecordChange
{
    int32_t day = 0;
    TActivityKey actNum;
    uint32_t nth = 0;
    bool inBase = false; // false: the write added the record
    double baseTime = 0;
    uint32_t baseNoteHash = 0;
    double time = 0;
    std::string note;
    // Where the record stands in the lists the changes were found in.
    uint32_t position = 0;
};

struct ChangesSinceBase
{
    std::vector<RecordChange> changed;
    // The base holds records that the lists no longer hold (expired, or an activity deleted).
    bool removed = false;
    // The lists hold the base's records at the base's positions, and new ones after them.
    bool inOrder = false;

    bool Empty() const { return changed.empty() && !removed; }
};

// What the records hold that the base does not: records with another time or note, and records it lacks.
ChangesSinceBase FindChangesSinceBase(const DayRecordBase& base, const TInfoList& records);

// Puts a displaced write's changes back on top of the records: its time change is added to the record's time
// (never below 0), a note it changed is taken when the record still holds the base's note and joined otherwise,
// and a record it held that is gone is added as written. Returns the records that changed.
std::vector<RecordKey> AddChangesBack(const std::vector<RecordChange>& changes, TInfoList& records);

class RecentWrites
{
public:
    // Enough for the writes a sync tool may still be holding while the other computer's version travels.
    static constexpr std::size_t Kept = 32;

    // A write; `startsChain` when it was made over another program's version (or the one the load read).
    void Remember(const FileIdentity& written, std::vector<RecordChange> changes, bool startsChain);
    // Another program's version replaced the write `replaced`: what that version lacks of the chain ending in it is
    // worked out from its records, for when the write comes back as a conflict copy.
    void OtherVersionArrived(const FileIdentity& replaced, const std::vector<AInfo>& theirs);
    // The changes to add back for the write that is this file, or nullptr.
    const std::vector<RecordChange>* Find(const FileIdentity& file) const;
    void Forget(const FileIdentity& file);
    void Clear() { writes_.clear(); }

private:
    struct Write
    {
        FileIdentity identity;
        std::vector<RecordChange> changes;
        bool startsChain = true;
        // What the version that replaced it lacks, once one did.
        std::vector<RecordChange> displaced;
        bool replaced = false;
    };
    std::deque<Write> writes_;
};
