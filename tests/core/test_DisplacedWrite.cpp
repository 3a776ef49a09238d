// A save that a sync tool displaces: both computers wrote at about the same time, the tool kept the other
// computer's version and renamed ours to a conflict copy. Every second of both sides must stay, whatever order the
// program meets the copy and the other version in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/DataFile.h"
#include "store/DayRecordFile.h"
#include "store/DiskMerge.h"
#include "store/RecentWrites.h"

namespace {

constexpr int32_t Today = 46000;
const std::string K1 = "K1";
const std::string K2 = "K2";
const std::string Copy = "TYUSER.sync-conflict-20261217-101500-ABCDEF1.DAT";

std::string Record(int32_t day, const std::string& key, int seconds, const std::string& note = "")
{
    char time[32];
    std::snprintf(time, sizeof time, "%.15g", seconds / 86400.0);
    return std::to_string(day) + "|" + key + "|" + time + "|" + note + "|\r\n";
}

// Ways the program meets the displacement: the copy and the other version found by one look; the copy found
// while the other version is still on its way; the other version taken in by a save before the copy is seen.
enum class Order
{
    OneLook,
    CopyFirst,
    SaveFirst
};

struct DisplacedCase
{
    const char* name;
    std::string base;                  // the file both computers started from
    std::function<void()> beforeWrite; // what this computer changed, then saved
    std::function<void()> afterWrite;  // what it changed after, before it met the displacement
    std::string theirs;                // the other computer's version, made from the base
    std::function<void()> secondSave;  // a change saved after that, before theirs came, if any
    std::string expected;              // the file in the end
};

void Add(int32_t day, const std::string& key, int seconds, const std::string& note = "")
{
    const AInfo* record = FindInfo(day, key);
    if (record) {
        UpdateInfo(day, key, note.empty() ? record->Note.str() : note, record->TimeSpend + seconds / 86400.0);
        return;
    }
    AInfo added;
    added.Date = day;
    added.ActNum = key;
    added.TimeSpend = seconds / 86400.0;
    added.Note = note;
    InfoList.Add(std::move(added));
}

const std::vector<DisplacedCase> Cases = {
    {"both timed one record",
     Record(Today, K1, 3600),
     [] { Add(Today, K1, 3); },
     [] {},
     Record(Today, K1, 5400),
     {},
     Record(Today, K1, 5403)},
    {"both timed one record and this one went on timing",
     Record(Today, K1, 3600),
     [] { Add(Today, K1, 3); },
     [] { Add(Today, K1, 2); },
     Record(Today, K1, 5400),
     {},
     Record(Today, K1, 5405)},
    {"each timed its own record",
     Record(Today, K1, 3600) + Record(Today, K2, 0),
     [] { Add(Today, K1, 90); },
     [] {},
     Record(Today, K1, 3600) + Record(Today, K2, 40),
     {},
     Record(Today, K1, 3690) + Record(Today, K2, 40)},
    {"a correction here and timing there",
     Record(Today, K1, 3600),
     [] { Add(Today, K1, -20); },
     [] {},
     Record(Today, K1, 3610),
     {},
     Record(Today, K1, 3590)},
    {"a record new here on another day",
     Record(Today, K1, 3600),
     [] { Add(Today - 1, K1, 70, "late"); },
     [] {},
     Record(Today, K1, 3700),
     {},
     Record(Today, K1, 3700) + Record(Today - 1, K1, 70, "late")},
    {"a note here and timing there",
     Record(Today, K1, 3600),
     [] { Add(Today, K1, 0, "from here"); },
     [] {},
     Record(Today, K1, 3660),
     {},
     Record(Today, K1, 3660, "from here")},
    {"a new day seeded on both sides and timed on both",
     Record(Today - 1, K1, 3600),
     [] { Add(Today, K1, 30); },
     [] {},
     Record(Today - 1, K1, 3600) + Record(Today, K1, 50),
     {},
     Record(Today - 1, K1, 3600) + Record(Today, K1, 80)},
    // Two saves here before the other version came: it may hold the first (the other computer merged it before
    // it wrote) or neither.
    {"two saves here, neither in theirs", Record(Today, K1, 3600) + Record(Today, K2, 0), [] { Add(Today, K1, 3); },
     [] {}, Record(Today, K1, 3600) + Record(Today, K2, 40), [] { Add(Today, K1, 90); },
     Record(Today, K1, 3693) + Record(Today, K2, 40)},
    {"two saves here, the first in theirs", Record(Today, K1, 3600) + Record(Today, K2, 0), [] { Add(Today, K1, 3); },
     [] {}, Record(Today, K1, 3603) + Record(Today, K2, 40), [] { Add(Today, K1, 90); },
     Record(Today, K1, 3693) + Record(Today, K2, 40)},
    {"two saves here timing the record they timed too", Record(Today, K1, 3600), [] { Add(Today, K1, 3); }, [] {},
     Record(Today, K1, 3603 + 40), [] { Add(Today, K1, 90); }, Record(Today, K1, 3733)},
};

class DisplacedWrite : public StoreTestFolder
{
protected:
    // The sync tool's part: ours renamed to the copy (the same file), theirs renamed into its place.
    void Displace(const std::string& theirs, bool theirsToo = true)
    {
        std::filesystem::rename(PathOf("TYUSER.DAT"), PathOf(Copy));
        if (theirsToo)
            PutTheirs(theirs);
    }
    void PutTheirs(const std::string& theirs)
    {
        WriteBytes("TYUSER.tmp", theirs);
        std::filesystem::rename(PathOf("TYUSER.tmp"), PathOf("TYUSER.DAT"));
    }
};

TEST_F(DisplacedWrite, AddsTheDisplacedChangesBackInEveryOrder)
{
    for (const DisplacedCase& row : Cases) {
        for (const Order order : {Order::OneLook, Order::CopyFirst, Order::SaveFirst}) {
            SCOPED_TRACE(std::string(row.name) + ", order " + std::to_string(static_cast<int>(order)));
            TearDown();
            SetUp();
            WriteBytes("TYUSER.DAT", row.base);
            LoadInfo(Today, "0", false);
            SaveInfo();
            row.beforeWrite();
            SaveInfo();
            if (row.secondSave) {
                row.secondSave();
                SaveInfo();
            }
            row.afterWrite();
            switch (order) {
            case Order::OneLook:
                Displace(row.theirs);
                MergeFromDisk();
                break;
            case Order::CopyFirst:
                Displace(row.theirs, false);
                EXPECT_TRUE(MergeFromDisk().retry) << "the copy waits for the version that displaced it";
                EXPECT_TRUE(Exists(Copy));
                PutTheirs(row.theirs);
                MergeFromDisk();
                break;
            case Order::SaveFirst:
                Displace(row.theirs);
                SaveInfo();
                MergeFromDisk();
                break;
            }
            SaveInfo();
            EXPECT_EQ(ReadBytes("TYUSER.DAT"), row.expected);
            EXPECT_FALSE(Exists(Copy));
            EXPECT_TRUE(Exists("merged/" + Copy));
            // Nothing is added twice when the lists are looked at and saved again.
            EXPECT_TRUE(MergeFromDisk().Empty());
            SaveInfo();
            EXPECT_EQ(ReadBytes("TYUSER.DAT"), row.expected);
        }
    }
}

// The other computer's version, put in place by the hook while a save is being written.
std::string arrivingPath;
std::string arrivingBytes;
void PutArrivingVersion()
{
    if (arrivingPath.empty())
        return;
    std::ofstream(arrivingPath + ".new", std::ios::binary) << arrivingBytes;
    std::filesystem::rename(arrivingPath + ".new", arrivingPath);
    arrivingPath.clear();
}

TEST_F(DisplacedWrite, AVersionPutInPlaceWhileASaveIsWrittenIsMergedNotWrittenOver)
{
    WriteBytes("TYUSER.DAT", Record(Today, K1, 3600));
    LoadInfo(Today, "0", false);
    SaveInfo();
    UpdateInfo(Today, K1, "", 3603.0 / 86400);
    arrivingPath = PathOf("TYUSER.DAT");
    arrivingBytes = Record(Today, K1, 5400);
    saveStepHook = &PutArrivingVersion;
    SaveInfo();
    saveStepHook = nullptr;
    EXPECT_TRUE(arrivingPath.empty());
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Record(Today, K1, 5403));
}

TEST_F(DisplacedWrite, AFreshCopyOfTheOtherComputersWriteIsLeftToItWhileItWorks)
{
    WriteBytes("TYUSER.DAT", Record(Today, K1, 3600));
    LoadInfo(Today, "0", false);
    // The other computer works in the folder: its version arrives, then a copy of one of its own writes.
    PutTheirs(Record(Today, K1, 3700));
    MergeFromDisk();
    WriteBytes(Copy, Record(Today, K1, 3650));
    const MergeReport look = MergeFromDisk();
    EXPECT_TRUE(look.retry);
    EXPECT_TRUE(look.conflictCopies.empty());
    EXPECT_TRUE(Exists(Copy));
    EXPECT_NEAR(InfoList[0].TimeSpend * 86400, 3700, 1e-6);
}

TEST(ChangesSinceBase, AreFoundWhereRecordsMovedLeftOrCame)
{
    const auto record = [](int32_t day, const std::string& key, int seconds) {
        AInfo info;
        info.Date = day;
        info.ActNum = key;
        info.TimeSpend = seconds / 86400.0;
        return info;
    };
    DayRecordBase base;
    base.Assign(std::vector<AInfo>{record(Today, K1, 10), record(Today, K2, 0), record(Today, K1, 4),
                                   record(Today + 1, K1, 5)});
    TInfoList records;
    for (const AInfo& info :
         {record(Today, K2, 0), record(Today, K1, 10), record(Today, K1, 6), record(Today + 2, K1, 7)})
        records.Add(info);
    const ChangesSinceBase changes = FindChangesSinceBase(base, records);
    EXPECT_TRUE(changes.removed);
    EXPECT_FALSE(changes.inOrder);
    ASSERT_EQ(changes.changed.size(), 2u);
    // The second record of K1 that day, 4 s before, 6 s now; and the record of a day the base lacks.
    EXPECT_EQ(changes.changed[0].nth, 1u);
    EXPECT_TRUE(changes.changed[0].inBase);
    EXPECT_NEAR(changes.changed[0].baseTime * 86400, 4, 1e-9);
    EXPECT_NEAR(changes.changed[0].time * 86400, 6, 1e-9);
    EXPECT_EQ(changes.changed[1].day, Today + 2);
    EXPECT_FALSE(changes.changed[1].inBase);
}

} // namespace
