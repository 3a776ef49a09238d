#pragma once
// Merging two versions of the day records: this program's lists and what another program wrote to the file.
// Records are matched by day and activity key (the n-th record of a day and key with the n-th of the other side).
//
// Three ways, against the base (what the store last read or wrote):
// - a record changed on one side only takes that side; time and note count apart, so a time changed here and a
//   note changed there both stay;
// - a time changed on both sides becomes base + both changes, never below 0: time timed on two computers adds up;
// - a record new on both sides takes the sum of the times;
// - a note changed on both sides to different texts keeps both, this program's first, and is told;
// - a record removed on one side goes when the other side left it alone, and stays when it changed it.
// The result keeps the file's order, with records new here after it.
//
// Without a base (a sync tool's conflict copy): a record in one version only is kept, differing times take the
// larger, differing notes keep both. The result keeps the lists' order, with the copy's new records after it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "store/AInfo.h"
#include "store/DayRecordBase.h"
#include "store/DiskMerge.h"
#include "store/TInfoList.h"

// What followed a record's fields on its line, by the record's position.
using RecordTails = std::vector<std::pair<std::size_t, std::string>>;

// What stands between two notes kept together.
inline constexpr const char* NoteJoint = " \xC2\xA6 ";

struct MergedDayRecords
{
    std::vector<AInfo> records;
    RecordTails tails;
    // The result is the file's content as it stands: nothing needs writing.
    bool equalsDisk = true;
    // Records whose time or note the lists did not have before, or that left the lists.
    std::vector<RecordKey> changed;
    std::vector<NoteCollision> noteCollisions;
    // Records the merge added to the lists or changed in them.
    std::size_t taken = 0;
};

// Two times are the same when they write the same text: the file keeps 15 digits.
bool SameTime(double a, double b);

MergedDayRecords MergeDayRecords(const DayRecordBase& base, const TInfoList& mine, const RecordTails& mineTails,
                                 std::vector<AInfo> disk, RecordTails diskTails);

MergedDayRecords MergeDayRecordCopy(const TInfoList& mine, const RecordTails& mineTails,
                                    const std::vector<AInfo>& copy);

// Two notes kept together; a note already held whole among the parts of the other is not added again.
std::string JoinNotes(const std::string& first, const std::string& second);
