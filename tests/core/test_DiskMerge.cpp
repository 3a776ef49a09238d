// Saves and looks at the disk that meet data files another program (a sync tool, an editor) wrote meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/DataFile.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DiskMerge.h"

namespace {

// A day number, not a calendar date; records are written under it and under the days just before
// it.
constexpr int32_t Today = 46000;
constexpr const char* Key = "12/16/2026 9:00:00 AM";
constexpr const char* OtherKey = "12/16/2026 9:30:00 AM";

class DiskMergeTest : public StoreTestFolder
{
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        // Each report the merge code sends is collected here, so tests can check how many were
        // told and what each touched.
        SetMergeListener([this](const MergeReport& report) { heard_.push_back(report); });
    }
    void TearDown() override
    {
        // The listener is cleared before the base teardown because it captures this fixture, which
        // is destroyed after the test.
        SetMergeListener(nullptr);
        StoreTestFolder::TearDown();
    }

    // Another program's write, as a sync tool does it: a new file renamed over the data file.
    void ReplaceOnDisk(const std::string& name, const std::string& bytes)
    {
        // Writing a separate file and renaming it over the data file gives the data file a new
        // inode, which is what another program's replacement looks like on disk; an in-place write
        // would keep the inode.
        WriteBytes(name + ".tmp", bytes);
        std::filesystem::rename(PathOf(name + ".tmp"), PathOf(name));
    }

    void Load()
    {
        LoadActDescs();
        // Loads with a limit of "0", under which no record expires, so every record in TYUSER.DAT
        // stays in InfoList.
        LoadInfo(Today, "0", false);
    }

    ino_t Inode(const std::string& name) const
    {
        struct stat status;
        // Returns 0 when the file cannot be stat'ed; tests compare inodes to tell a file left
        // alone from one replaced by a rename.
        return ::stat(PathOf(name).c_str(), &status) == 0 ? status.st_ino : 0;
    }

    std::vector<std::string> FilesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder)))
            names.push_back(entry.path().filename().string());
        // Sorted because directory iteration order is unspecified and the tests compare the names
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<MergeReport> heard_;
};

std::string Record(int32_t day, const std::string& key, const std::string& time, const std::string& note = "")
{
    // One day-record line: day, key, time as a fraction of a day, note, then an empty last field
    // and a CRLF line end.
    return std::to_string(day) + "|" + key + "|" + time + "|" + note + "|\r\n";
}

// Times are fractions of a day written to 15 significant digits: 3600 / 86400 =
// 0.0416666666666667, and 5403 / 86400 = 0.0625347222222222.
const std::string Hour = "0.0416666666666667";          // 1:00:00
const std::string HourAnd3s = "0.0417013888888889";     // 1:00:03
const std::string HourAndHalf = "0.0625";               // 1:30:00
const std::string HourAndHalf3s = "0.0625347222222222"; // 1:30:03

TEST_F(DiskMergeTest, ASaveKeepsTheOtherComputersRecordAndTimeAndTellsTheWindow)
{
    WriteBytes("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n");
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour));
    Load();
    // Local time becomes 3603 s, 3 s more than the loaded 3600 s; the save then adds those 3 s to
    // the disk's 5400 s, giving 5403 s (HourAndHalf3s).
    UpdateInfo(Today, Key, "", 3603.0 / 86400);
    ReplaceOnDisk("TYUSER.DAT",
                  Record(Today - 1, Key, "0.0520833333333333", "from the laptop") + Record(Today, Key, HourAndHalf));
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"),
              Record(Today - 1, Key, "0.0520833333333333", "from the laptop") + Record(Today, Key, HourAndHalf3s));
    ASSERT_EQ(InfoList.size(), 2u);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_TRUE(heard_[0].TouchesRecord(Today - 1, Key));
    EXPECT_TRUE(heard_[0].TouchesRecord(Today, Key));

    // The merged file is now the base: the next change there counts once.
    ReplaceOnDisk("TYUSER.DAT",
                  Record(Today - 1, Key, "0.0520833333333333", "from the laptop") + Record(Today, Key, "0.075"));
    // InfoList[1] is today's record after the merge. Only the 2 s added here reach the disk,
    // because the merged file is now the base: 0.075 × 86400 = 6480 s, plus 2 s is 6482 s, or
    // 0.0750231481481481. If the old base were kept, the earlier 3 s would be added a second time.
    UpdateInfo(Today, Key, "", InfoList[1].TimeSpend + 2.0 / 86400);
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Record(Today - 1, Key, "0.0520833333333333", "from the laptop") +
                                           Record(Today, Key, "0.0750231481481481"));
}

TEST_F(DiskMergeTest, AnUnchangedSaveWritesAsBeforeAndAMergeThatEqualsTheDiskWritesNothing)
{
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour));
    Load();
    SaveInfo();
    EXPECT_TRUE(heard_.empty());
    // The other computer timed on; nothing changed here, so the disk's file is already the merge.
    const std::string theirs = Record(Today, Key, HourAndHalf);
    ReplaceOnDisk("TYUSER.DAT", theirs);
    const ino_t before = Inode("TYUSER.DAT");
    SaveInfo();
    // An unchanged inode shows the save did not write the file, because the disk's version already
    // equals the merge.
    EXPECT_EQ(Inode("TYUSER.DAT"), before);
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), theirs);
    // The in-memory list takes the disk's 1:30:00 even though no file was written.
    EXPECT_DOUBLE_EQ(InfoList[0].TimeSpend, 0.0625);
}

TEST_F(DiskMergeTest, AnActivityAddedOnTheOtherComputerSurvivesSavingTheCatalogue)
{
    WriteBytes("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n");
    Load();
    ReplaceOnDisk("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n" + OtherKey + "|Read mail|\r\n");
    // The catalogue save reads the replaced TYDESC.DAT first, so the activity added elsewhere is
    // kept and reported as a catalogue change.
    SaveActDescs();
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), std::string(Key) + "|Write minutes|\r\n" + OtherKey + "|Read mail|\r\n");
    ASSERT_EQ(ActDescList.size(), 2u);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_TRUE(heard_[0].catalogueChanged);
    EXPECT_TRUE(heard_[0].TouchesActivity(OtherKey));
}

TEST_F(DiskMergeTest, ALookAtTheDiskMergesIntoTheListsWithoutWriting)
{
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour, "mine"));
    Load();
    // Changes both the note and the time here while the disk changes them differently, so the note
    // collides, but the time deltas can be added.
    UpdateInfo(Today, Key, "here", 3603.0 / 86400);
    const std::string theirs = Record(Today, Key, HourAndHalf, "there");
    ReplaceOnDisk("TYUSER.DAT", theirs);
    const MergeReport report = MergeFromDisk();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), theirs);
    // 5400 s on the disk plus the 3 s added here.
    EXPECT_NEAR(InfoList[0].TimeSpend * 86400, 5403, 1e-6);
    ASSERT_EQ(report.noteCollisions.size(), 1u);
    EXPECT_EQ(report.noteCollisions[0].theirs, "there");
    EXPECT_EQ(heard_.size(), 1u);
    // The disk's file is the base now: the save adds nothing twice.
    SaveInfo();
    // The note's merged text is not asserted, so the expected line takes whatever note the list
    // now holds.
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Record(Today, Key, HourAndHalf3s, InfoList[0].Note.str()));
    EXPECT_TRUE(MergeFromDisk().Empty());
}

TEST_F(DiskMergeTest, ADiskFileThatDoesNotReadIsKeptAndTheRecordsGoBesideIt)
{
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour));
    Load();
    UpdateInfo(Today, Key, "", 3603.0 / 86400);
    const std::string broken = Record(Today, Key, Hour) + "not a record\r\n";
    ReplaceOnDisk("TYUSER.DAT", broken);

    const MergeReport look = MergeFromDisk();
    ASSERT_EQ(look.unreadable.size(), 1u);
    // savedTo is still empty because a look only reads; records are written beside a broken file
    // only by a save.
    EXPECT_TRUE(look.retry);
    EXPECT_TRUE(look.unreadable[0].savedTo.empty());
    // A second look at the same broken file reports nothing, so the window is told only once.
    EXPECT_TRUE(MergeFromDisk().Empty()) << "told once";

    SaveInfo();
    // The unreadable file is kept byte for byte; the local records go to a new file beside it.
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), broken);
    ASSERT_EQ(heard_.back().unreadable.size(), 1u);
    const std::string beside = heard_.back().unreadable[0].savedTo;
    const std::string name = beside.substr(beside.rfind('/') + 1);
    // rfind with position 0 matches only at the start, so this checks the name begins with
    // "TYUSER.from-".
    EXPECT_EQ(name.rfind("TYUSER.from-", 0), 0u) << name;
    EXPECT_EQ(ReadBytes(name), Record(Today, Key, HourAnd3s));
    // A later save while the file stays broken keeps to the same file beside it, and tells nothing new.
    const std::size_t told = heard_.size();
    UpdateInfo(Today, Key, "", 3604.0 / 86400);
    SaveInfo();
    EXPECT_EQ(heard_.size(), told);
    // 3604 / 86400 = 0.0417129629629630, written without its trailing zero, in the same file
    // beside as before.
    EXPECT_EQ(ReadBytes(name), Record(Today, Key, "0.041712962962963"));
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), broken);
}

TEST_F(DiskMergeTest, ConflictCopiesAreMergedSavedAndSetAsideOrLeftWhenTheyDoNotRead)
{
    WriteBytes("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n");
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour));
    WriteBytes("TYArchive.dat", Record(Today - 90, Key, Hour));
    Load();
    // Four conflict copies in different naming styles, one of them holding no readable record.
    WriteBytes("TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT",
               Record(Today, Key, HourAndHalf) + Record(Today - 2, Key, Hour));
    WriteBytes("TYDESC (conflicted copy 2026-12-16 101500).DAT", std::string(OtherKey) + "|Read mail|\r\n");
    WriteBytes("TYArchive (laptop's conflicted copy 2026-12-16).dat",
               Record(Today - 90, Key, Hour) + Record(Today - 91, Key, Hour));
    WriteBytes("TYUSER (SFConflict anna 2026-12-16-10-15-00).DAT", "broken\r\n");

    const MergeReport report = MergeFromDisk();
    ASSERT_EQ(report.conflictCopies.size(), 4u);
    std::size_t taken = 0;
    for (const ConflictCopyResult& copy : report.conflictCopies) {
        taken += copy.recordsTaken;
        EXPECT_EQ(copy.error.empty(), copy.path.find("SFConflict") == std::string::npos) << copy.path;
    }
    // Two records from the TYUSER copy, one activity from the TYDESC copy, and one archive record
    // (Today − 91); the archive copy's Today − 90 line repeats a record already on disk.
    EXPECT_EQ(taken, 2u + 1u + 1u);
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Record(Today, Key, HourAndHalf) + Record(Today - 2, Key, Hour));
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), std::string(Key) + "|Write minutes|\r\n" + OtherKey + "|Read mail|\r\n");
    EXPECT_EQ(ReadBytes("TYArchive.dat"), Record(Today - 90, Key, Hour) + Record(Today - 91, Key, Hour));
    // Copies that merged are moved into the "merged" folder; the unreadable copy stays where it
    // was and is named in the messages.
    EXPECT_EQ(FilesIn("merged"), (std::vector<std::string>{"TYArchive (laptop's conflicted copy 2026-12-16).dat",
                                                           "TYDESC (conflicted copy 2026-12-16 101500).DAT",
                                                           "TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT"}));
    EXPECT_TRUE(Exists("TYUSER (SFConflict anna 2026-12-16-10-15-00).DAT"));
    EXPECT_NE(report.Messages().find("SFConflict"), std::string::npos);
    // The copy that does not read is told once.
    EXPECT_TRUE(MergeFromDisk().conflictCopies.empty());
}

// Another program's version of a data file, put in place from inside a save: at the save's first step, or at the
// first step at which the file holds a text (the save's own lines written, not yet synced).
struct Arrival
{
    std::string path;
    std::string bytes;
    std::string whenFileHolds;
};
// Kept at namespace scope because the save hook is set to a plain function, which has no other way
// to reach the test's data.
Arrival arrival;

void PutArrivalInPlace()
{
    // An empty path means there is no arrival, or that it has already happened; the test checks
    // this afterwards to prove the arrival took place.
    if (arrival.path.empty())
        return;
    if (!arrival.whenFileHolds.empty()) {
        std::ifstream in(arrival.path, std::ios::binary);
        const std::string now((std::istreambuf_iterator<char>(in)), {});
        // Waits for a later step until the save has put this text into the file.
        if (now.find(arrival.whenFileHolds) == std::string::npos)
            return;
    }
    // The path is taken out before the write, so the arrival happens only once however many
    // further save steps call the hook.
    const std::string path = std::exchange(arrival.path, {});
    // Rename, as in ReplaceOnDisk, so the arriving version has its own inode.
    std::ofstream(path + ".new", std::ios::binary) << arrival.bytes;
    std::filesystem::rename(path + ".new", path);
}

const std::string ThirdKey = "12/16/2026 10:00:00 AM";
// With the limit "365" used below, the record 400 days back expires and moves to the archive,
// while the one 500 days back is already there.
const std::string Archived = Record(Today - 500, Key, Hour);
const std::string Expiring = Record(Today - 400, Key, Hour);
const std::string TheirArchived = Record(Today - 450, OtherKey, Hour);
const std::string ArchiveCopy = "TYArchive.sync-conflict-20261216-101500-ABCDEF1.dat";

struct ArrivingCase
{
    const char* name;
    std::string file;             // the data file whose other version arrives
    std::function<void()> change; // what this program changed, then saved
    std::string arriving;         // the other version
    std::string whenFileHolds;    // it arrives once the file holds this; at the save's first step when empty
    std::string expected;         // the file in the end
};

const std::vector<ArrivingCase> ArrivingCases = {
    {"an activity added on both sides", "TYDESC.DAT",
     [] {
         ActDescList.push_back({OtherKey, "Read mail"});
         SaveActDescs();
     },
     std::string(Key) + "|Write minutes|\r\n" + ThirdKey + "|Call the bank|\r\n", "",
     std::string(Key) + "|Write minutes|\r\n" + ThirdKey + "|Call the bank|\r\n" + OtherKey + "|Read mail|\r\n"},
    {"a description changed here, an activity added there", "TYDESC.DAT",
     [] {
         ActDescList[0].Description = "Write the minutes";
         SaveActDescs();
     },
     std::string(Key) + "|Write minutes|\r\n" + ThirdKey + "|Call the bank|\r\n", "",
     std::string(Key) + "|Write the minutes|\r\n" + ThirdKey + "|Call the bank|\r\n"},
    {"a record timed on both sides", "TYUSER.DAT",
     [] {
         UpdateInfo(Today, Key, "", 3603.0 / 86400);
         SaveInfo();
     },
     Expiring + Record(Today, Key, HourAndHalf), "", Expiring + Record(Today, Key, HourAndHalf3s)},
    {"records archived while the other archive arrives", "TYArchive.dat", [] { LoadInfo(Today, "365", true); },
     Archived + TheirArchived, "", Archived + TheirArchived + Expiring},
    {"records archived, the other archive arriving once they are written", "TYArchive.dat",
     [] { LoadInfo(Today, "365", true); }, Archived + TheirArchived, Expiring, Archived + TheirArchived + Expiring},
    {"a conflict copy of the archive merged, the other archive arriving once its line is written", "TYArchive.dat",
     [] {
         // The conflict copy adds Expiring to the archive, so the merge of that copy is itself the
         // save the other version arrives in.
         std::ofstream(Paths::DataFile(ArchiveCopy), std::ios::binary) << Archived + Expiring;
         MergeFromDisk();
     },
     Archived + TheirArchived, Expiring, Archived + TheirArchived + Expiring},
};

// gtest prints a row by its name instead of by its bytes and function.
void PrintTo(const ArrivingCase& row, std::ostream* out)
{
    *out << row.name;
}

class VersionArrivingInASave : public DiskMergeTest, public ::testing::WithParamInterface<ArrivingCase>
{
protected:
    void TearDown() override
    {
        // Both the hook and the shared arrival are reset, so a failed row cannot leave work for
        // the next test.
        saveStepHook = nullptr;
        arrival = {};
        DiskMergeTest::TearDown();
    }
};

TEST_P(VersionArrivingInASave, IsMergedNotWrittenOver)
{
    const ArrivingCase& row = GetParam();
    WriteBytes("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n");
    WriteBytes("TYUSER.DAT", Expiring + Record(Today, Key, Hour));
    WriteBytes("TYArchive.dat", Archived);
    Load();
    arrival = Arrival{PathOf(row.file), row.arriving, row.whenFileHolds};
    saveStepHook = &PutArrivalInPlace;
    row.change();
    // Cleared right after the change so that no later step of the test can trigger an arrival.
    saveStepHook = nullptr;
    EXPECT_TRUE(arrival.path.empty()) << "the other version never arrived";
    EXPECT_EQ(ReadBytes(row.file), row.expected);
}

std::string ArrivingRowName(const ::testing::TestParamInfo<ArrivingCase>& row)
{
    std::string name = row.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, VersionArrivingInASave, ::testing::ValuesIn(ArrivingCases), ArrivingRowName);

// The first save after a load leaves a file alone that already holds, byte for byte, what the save would write: two
// computers then do not send each other the same file after every start. A file in another form is still written
// in this program's own.
struct FirstSaveCase
{
    const char* name;
    std::string file;
    std::string bytes;
    std::function<void()> save;
    std::string expected; // the file after the save
    bool leftAlone;
};

void PrintTo(const FirstSaveCase& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<FirstSaveCase> FirstSaveCases = {
    {"day records in the program's form", "TYUSER.DAT", Record(Today - 1, Key, Hour, "note") + Record(Today, Key, Hour),
     [] { SaveInfo(); }, Record(Today - 1, Key, Hour, "note") + Record(Today, Key, Hour), true},
    {"day records with a time in more digits", "TYUSER.DAT", Record(Today, Key, "0.04166666666666666"),
     [] { SaveInfo(); }, Record(Today, Key, Hour), false},
    {"day records with a time in trailing zeros", "TYUSER.DAT", Record(Today, Key, "0.2500"), [] { SaveInfo(); },
     Record(Today, Key, "0.25"), false},
    {"a catalogue in the program's form", "TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n",
     [] { SaveActDescs(); }, std::string(Key) + "|Write minutes|\r\n", true},
    {"a catalogue with a key in small letters", "TYDESC.DAT", "12/16/2026 9:00:00 am|Write minutes|\r\n",
     [] { SaveActDescs(); }, std::string(Key) + "|Write minutes|\r\n", false},
};

class FirstSaveAfterLoad : public DiskMergeTest, public ::testing::WithParamInterface<FirstSaveCase>
{
protected:
    struct timespec Modified(const std::string& name) const
    {
        struct stat status;
        // st_mtim gives the modification time to the nanosecond, so a rewrite within the same
        // second still shows; a failed stat yields a zero time.
        return ::stat(PathOf(name).c_str(), &status) == 0 ? status.st_mtim : timespec{};
    }
};

TEST_P(FirstSaveAfterLoad, WritesOnlyBytesThatDiffer)
{
    const FirstSaveCase& row = GetParam();
    WriteBytes("TYDESC.DAT", std::string(Key) + "|Write minutes|\r\n");
    WriteBytes("TYUSER.DAT", Record(Today, Key, Hour));
    WriteBytes(row.file, row.bytes);
    Load();
    const ino_t inode = Inode(row.file);
    const timespec modified = Modified(row.file);
    row.save();
    EXPECT_EQ(ReadBytes(row.file), row.expected);
    const timespec after = Modified(row.file);
    const bool leftAlone =
        Inode(row.file) == inode && after.tv_sec == modified.tv_sec && after.tv_nsec == modified.tv_nsec;
    EXPECT_EQ(leftAlone, row.leftAlone);
    // Either way the file is this program's own now: a save with nothing changed writes nothing, one with a change
    // writes it.
    const ino_t settled = Inode(row.file);
    row.save();
    // Whether or not the first save wrote the file, a second save with nothing changed does not
    // write it.
    EXPECT_EQ(Inode(row.file), settled);
    if (row.file == "TYUSER.DAT")
        UpdateInfo(Today, Key, "", 3603.0 / 86400);
    else
        ActDescList[0].Description = "Write the minutes";
    row.save();
    // A real change is written through a new file, which gives the data file a new inode.
    EXPECT_NE(Inode(row.file), settled);
}

std::string FirstSaveRowName(const ::testing::TestParamInfo<FirstSaveCase>& row)
{
    std::string name = row.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstSaveAfterLoad, ::testing::ValuesIn(FirstSaveCases), FirstSaveRowName);

} // namespace
