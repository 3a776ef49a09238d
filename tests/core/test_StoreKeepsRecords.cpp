// Ways records could be lost between the files and the lists: a save of a file that was never read, text the
// reading rules do not take, a file that is not what it seems, and a process that ends in the middle of a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreTestFolder.h"
#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "store/CatalogueFile.h"
#include "store/DataFileState.h"
#include "store/DayRecordFile.h"

namespace {
constexpr int32_t D = 40000;

// Runs `work` in a child process and returns how it ended: its exit code, or 128 + the signal that ended it.
int InChild(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "child: %s\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class StoreKeepsRecords : public StoreTestFolder
{
protected:
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
} // namespace

TEST_F(StoreKeepsRecords, AFileThatWasNeverReadIsNotReplacedByAnEmptyList)
{
    // As when the catalogue failed to load and the day records were never loaded, or a second copy of the program
    // that owns nothing is told to save.
    const std::string records = Line(D, "A", "kept");
    WriteBytes("TYUSER.DAT", records);
    WriteBytes("TYDESC.DAT", "A|a|\r\n\r\n");
    EXPECT_THROW(LoadActDescs(), EListError);
    EXPECT_EQ(ErrorOf(SaveInfo), "TYUSER.DAT was not saved: it has not been read, and saving it would replace what "
                                 "it holds");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), records);
    SaveActDescs();
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\n");

    ResetStore();
    WriteBytes("TYDESC.DAT", "A|a|\r\n");
    EXPECT_THROW(SaveAll(), EInOutError);
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), records);
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\n");
}

TEST_F(StoreKeepsRecords, TextTheReadingRulesDoNotTakeIsWrittenBackAsItStood)
{
    struct Case
    {
        const char* name;
        std::string records;
        std::size_t loaded;
        std::string saved; // after the first record's time is changed to 0.5
    };
    const std::string lfOnly = "40000|A|0.25|n|\n40000|B|0.25||\n40001|C|0.25||\n";
    const std::string afterMark = std::string("\x1A") + "40001|C|0.25||\r\n" + "junk";
    const Case cases[] = {
        // B is not seen, so it is seeded.
        {"line feeds alone: one line, the rest after its fields", lfOnly, 2,
         "40000|A|0.5|n|" + lfOnly.substr(std::string("40000|A|0.25|n|").size()) + "\r\n40000|B|0||\r\n"},
        {"an end-of-file mark in the middle", Line(D, "A") + Line(D, "B") + afterMark, 2,
         "40000|A|0.5||\r\n" + Line(D, "B") + afterMark},
        {"more fields and text after the last separator", "40000|A|0.25|n|extra|more|tail\r\n" + Line(D, "B"), 2,
         "40000|A|0.5|n|extra|more|tail\r\n" + Line(D, "B")},
    };
    for (const Case& c : cases) {
        ResetStore();
        WriteBytes("TYDESC.DAT", "A|a|x\r\nB|b|\r\n");
        WriteBytes("TYUSER.DAT", c.records);
        LoadActDescs();
        LoadInfo(D, "0", false);
        ASSERT_EQ(InfoList.size(), c.loaded) << c.name;
        EXPECT_NE(TakeUnreadTextNotice(), "") << c.name;
        EXPECT_EQ(TakeUnreadTextNotice(), "") << c.name << ": the user is told once";
        UpdateInfo(D, "A", InfoList[0].Note, 0.5);
        SaveAll();
        EXPECT_EQ(ReadBytes("TYUSER.DAT"), c.saved) << c.name;
        EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|x\r\nB|b|\r\n") << c.name;

        // Loading the saved file again gives the same records and writes the same bytes.
        LoadActDescs();
        LoadInfo(D, "0", false);
        EXPECT_EQ(InfoList.size(), c.loaded) << c.name;
        SaveAll();
        EXPECT_EQ(ReadBytes("TYUSER.DAT"), c.saved) << c.name;
    }
}

TEST_F(StoreKeepsRecords, ExpiredRecordsKeepWhatFollowedTheirFieldsInTheArchive)
{
    WriteBytes("TYUSER.DAT", "39000|X|0.25|n|extra|\r\n" + Line(D, "A"));
    LoadInfo(D, "60", true);
    EXPECT_EQ(ReadBytes("TYArchive.dat"), "39000|X|0.25|n|extra|\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A"));
}

TEST_F(StoreKeepsRecords, ALinkToAnUnreadableFileIsSetAsideAndWhatItPointsToIsNotTouched)
{
    const std::string target = folder_ + "/elsewhere.dat";
    WriteBytes("elsewhere.dat", Line(D, "A", "the records"));
    ASSERT_EQ(chmod(target.c_str(), 0), 0);
    ASSERT_EQ(symlink(target.c_str(), PathOf("TYUSER.DAT").c_str()), 0);
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);

    // Root reads any file, so the program runs as an ordinary user here.
    EXPECT_EQ(InChild([] {
                  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                      _exit(3);
                  try {
                      LoadInfo(D, "0", false);
                      _exit(4);
                  } catch (const EInOutError&) {
                  }
                  InfoList.Add(AInfo{D, "NEW", 0, ""});
                  SaveInfo();
              }),
              0);

    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes("elsewhere.dat"), Line(D, "A", "the records"));
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf("TYUSER.DAT")));
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "40000|NEW|0||\r\n");
}

TEST_F(StoreKeepsRecords, OnlyRegularFilesAreReadOrReplaced)
{
    ASSERT_EQ(mkfifo(PathOf("TYUSER.DAT").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", PathOf("TYDESC.DAT").c_str()), 0);
    EXPECT_EQ(ErrorOf([] { LoadInfo(D, "0", false); }),
              "Cannot read \"" + PathOf("TYUSER.DAT") + "\": it is not a regular file");
    EXPECT_EQ(ErrorOf(LoadActDescs), "Cannot read \"" + PathOf("TYDESC.DAT") + "\": it is not a regular file");

    // The device a link points to is never replaced, whatever the store thinks of the file.
    ASSERT_EQ(symlink("/dev/null", PathOf("TY.ini").c_str()), 0);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(PathOf("TY.ini"), "x"); }),
              "Cannot write \"" + PathOf("TY.ini") + "\": it is not a regular file");
    struct stat status;
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(StoreKeepsRecords, TimesBeyondAnyRealDurationAreRejectedWithFileAndLine)
{
    for (const char* time : {"1.7976931348623157E308", "1E19", "-2e6"}) {
        ResetStore();
        WriteBytes("TYUSER.DAT", Line(D, "A") + "40000|B|" + time + "||\r\n");
        EXPECT_EQ(ErrorOf([] { LoadInfo(D, "0", false); }),
                  "'" + std::string(time) + "' is not a valid time spent in TYUSER.DAT, line 2")
            << time;
    }
}

TEST_F(StoreKeepsRecords, AFileCutShortWhileItIsReadDoesNotEndTheProgram)
{
    // About 20 MB, so that the load is still reading records when the file is emptied.
    std::string records;
    for (int i = 0; i < 400000; ++i)
        records += Line(D - i % 500, "A fairly long activity key 12/17/2026 06:50:00", "and a note of some length");
    WriteBytes("TYUSER.DAT", records);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        const char byte = 1;
        [[maybe_unused]] const auto written = write(started[1], &byte, 1);
        try {
            LoadInfo(D, "0", false);
        } catch (...) {
        }
        _exit(0);
    }
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    ASSERT_EQ(truncate(PathOf("TYUSER.DAT").c_str(), 0), 0);
    close(started[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

TEST_F(StoreKeepsRecords, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextLoad)
{
    WriteBytes("TYUSER.DAT", Line(D, "A"));
    WriteBytes(".TYUSER.DAT.tmp-999999-0-0", "a copy of everything");
    WriteBytes(".TYDESC.DAT.tmp-999999-3-0", "a copy of everything");
    LoadActDescs();
    LoadInfo(D, "0", false);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"TYDESC.DAT", "TYUSER.DAT"}));
}

// The program killed at every step that changes a file, from the start-up load that archives through a save of
// both files: each file is always its old or its new version, and the next start leaves no temporary file and an
// archive that holds each expired record once.
TEST_F(StoreKeepsRecords, AKillAtAnyStepOfASaveLosesNothingAndArchivesOnce)
{
    const std::string desc = "A|a|\r\nB|b|\r\n";
    const std::string info = Line(D - 100, "OLD", "expired") + Line(D, "A", "today") + Line(D - 70, "OLDER");
    const std::string archive = "1|first|0||\r\n";
    const auto writeStart = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry.path());
        WriteBytes("TYDESC.DAT", desc);
        WriteBytes("TYUSER.DAT", info);
        WriteBytes("TYArchive.dat", archive);
    };
    const auto session = [] {
        LoadActDescs();
        LoadInfo(D, "60", true);
        UpdateInfo(D, "A", "changed", 0.5);
        ActDescList.push_back({"C", "c"});
        SaveAll();
    };
    const auto nextStart = [] {
        ResetStore();
        LoadActDescs();
        LoadInfo(D, "60", true);
    };

    // The versions each file may have: as it was, after the start-up load, after the save.
    writeStart();
    std::map<std::string, std::set<std::string>> versions;
    for (const char* name : {"TYDESC.DAT", "TYUSER.DAT", "TYArchive.dat"})
        versions[name].insert(ReadBytes(name));
    ASSERT_EQ(InChild([&] {
                  LoadActDescs();
                  LoadInfo(D, "60", true);
              }),
              0);
    for (const char* name : {"TYDESC.DAT", "TYUSER.DAT", "TYArchive.dat"})
        versions[name].insert(ReadBytes(name));
    writeStart();
    ASSERT_EQ(InChild(session), 0);
    for (const char* name : {"TYDESC.DAT", "TYUSER.DAT", "TYArchive.dat"})
        versions[name].insert(ReadBytes(name));
    const std::string archived = archive + Line(D - 100, "OLD", "expired") + Line(D - 70, "OLDER");
    ASSERT_EQ(ReadBytes("TYArchive.dat"), archived);

    int killedAt = 1;
    for (;; ++killedAt) {
        writeStart();
        const int ended = InChild([&] {
            static int stepsLeft;
            stepsLeft = killedAt;
            saveStepHook = [] {
                if (--stepsLeft == 0)
                    raise(SIGKILL);
            };
            session();
        });
        if (ended == 0)
            break;
        ASSERT_EQ(ended, 128 + SIGKILL) << "step " << killedAt;
        for (const char* name : {"TYDESC.DAT", "TYUSER.DAT", "TYArchive.dat"})
            EXPECT_TRUE(versions[name].count(ReadBytes(name))) << name << " after a kill at step " << killedAt;

        ASSERT_EQ(InChild(nextStart), 0) << "step " << killedAt;
        EXPECT_EQ(ReadBytes("TYArchive.dat"), archived) << "step " << killedAt;
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"TYArchive.dat", "TYDESC.DAT", "TYUSER.DAT"}))
            << "step " << killedAt;
    }
    EXPECT_GT(killedAt, 10) << "the steps were not seen";
}
