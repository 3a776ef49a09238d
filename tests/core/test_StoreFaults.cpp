#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StoreTestFolder.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/TDateTime.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"

namespace {
constexpr int32_t D = 40000;

class StoreFaults : public StoreTestFolder
{
protected:
    void TearDown() override
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
        chmod(folder_.c_str(), 0700);
        Clock::Unpin();
        StoreTestFolder::TearDown();
    }

    // Puts a small file system of its own under the data folder, so that it can be filled or made read-only.
    void MountSmallFileSystem(const char* size = "size=64k")
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root; run as root (as CI does) to test a full disk";
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, size) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }

    // Fills the file system to the last byte.
    void FillUp()
    {
        const int fd = open(PathOf("filler").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, block.data(), 1) > 0) {
        }
        ASSERT_EQ(errno, ENOSPC);
        close(fd);
    }

    // Makes the data folder refuse new files: a read-only remount as root, whom permissions do not stop.
    void MakeFolderUnwritable()
    {
        if (geteuid() != 0) {
            ASSERT_EQ(chmod(folder_.c_str(), 0500), 0);
            return;
        }
        ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
            << std::strerror(errno);
    }

    bool mounted_ = false;
};
} // namespace

TEST_F(StoreFaults, AFullDiskFailsTheSaveAndTheArchiveAndChangesNoFile)
{
    MountSmallFileSystem();
    if (IsSkipped())
        return;
    const std::string info = Line(D - 100, "OLD", std::string(6000, 'n')) + Line(D, "A");
    const std::string archive = "1|k|0||\r\n";
    WriteBytes("TYUSER.DAT", info);
    WriteBytes("TYDESC.DAT", "A|a|\r\n");
    WriteBytes("TYArchive.dat", archive);
    LoadActDescs();
    FillUp();

    // The archive's last page has room for the start of the lines but not for all of them.
    EXPECT_EQ(ErrorOf([] { LoadInfo(D, "60", true); }),
              "Cannot write \"" + PathOf("TYArchive.dat") + "\": No space left on device");
    EXPECT_EQ(ReadBytes("TYArchive.dat"), archive);
    ASSERT_EQ(InfoList.size(), 2u);
    EXPECT_EQ(InfoList[0].ActNum, "OLD");

    ActDescList.push_back({"B", "b"});
    EXPECT_EQ(ErrorOf(SaveAll), "Cannot write \"" + PathOf("TYUSER.DAT") + "\": No space left on device");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), info);
    EXPECT_EQ(ErrorOf(SaveActDescs), "Cannot write \"" + PathOf("TYDESC.DAT") + "\": No space left on device");
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4) << "a temporary file was left";
}

// A save of several blocks writes them on a thread of its own while it makes the next; a full disk there fails the
// save the same way.
TEST_F(StoreFaults, AFullDiskFailsALargeSaveAndChangesNoFile)
{
    MountSmallFileSystem("size=8m");
    if (IsSkipped())
        return;
    std::string info;
    while (info.size() < (3 << 20))
        info += Line(D, "A", "a note long enough to fill a few blocks quickly with some text");
    WriteBytes("TYUSER.DAT", info);
    LoadInfo(D, "0", false);
    FillUp();

    EXPECT_EQ(ErrorOf(SaveInfo), "Cannot write \"" + PathOf("TYUSER.DAT") + "\": No space left on device");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), info);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2) << "a temporary file was left";
}

TEST_F(StoreFaults, AnUnwritableFolderFailsTheSavesAndChangesNoFile)
{
    if (geteuid() == 0) {
        MountSmallFileSystem();
        if (IsSkipped())
            return;
    }
    WriteBytes("TYUSER.DAT", Line(D, "A"));
    WriteBytes("TYDESC.DAT", "A|a|\r\n");
    MakeFolderUnwritable();
    LoadActDescs();
    LoadInfo(D, "0", false);
    UpdateInfo(D, "A", "changed", 0.5);
    ActDescList.push_back({"B", "b"});
    const std::string reason = geteuid() == 0 ? "Read-only file system" : "Permission denied";
    EXPECT_EQ(ErrorOf(SaveInfo), "Cannot write \"" + PathOf("TYUSER.DAT") + "\": " + reason);
    EXPECT_EQ(ErrorOf(SaveActDescs), "Cannot write \"" + PathOf("TYDESC.DAT") + "\": " + reason);
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A"));
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\n");
}

TEST_F(StoreFaults, SaveAllStopsWhenTheDayFileCannotBeWritten)
{
    std::filesystem::create_directory(PathOf("TYUSER.DAT"));
    WriteBytes("TYDESC.DAT", "A|a|\r\n");
    ActDescList.push_back({"B", "b"});
    EXPECT_THROW(SaveAll(), EInOutError);
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\n");
}

TEST_F(StoreFaults, AFailedLoadFollowedByASaveKeepsEveryLine)
{
    const std::string before = Line(D - 100, "EXPIRED") + Line(D, "A", "kept");
    const std::string after = "40000|A|0.5\r\n" + Line(D, "B") + Line(D + 1, "A");
    WriteBytes("TYUSER.DAT", before + after + "\r\n");
    WriteBytes("TYDESC.DAT", "A|a|\r\nB\r\nC|c|");

    EXPECT_EQ(ErrorOf(LoadActDescs), "List index out of bounds (0) in TYDESC.DAT, line 2");
    EXPECT_EQ(ErrorOf([] { LoadInfo(D, "60", true); }), "List index out of bounds (2) in TYUSER.DAT, line 3");
    ActDescList.push_back({"NEW", "added since"});
    UpdateInfo(D, "A", "kept and changed", 0.25);
    SaveAll();

    // The list comes first, then the old records that were read, then every line from the bad one on. The
    // blank line at the end held nothing and is gone.
    EXPECT_EQ(ReadBytes("TYDESC.DAT"), "A|a|\r\nNEW|added since|\r\nB\r\nC|c|\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A", "kept and changed") + Line(D - 100, "EXPIRED") + after);
    EXPECT_FALSE(Exists("TYArchive.dat"));

    // Loading again stops at the same line; once it is mended everything loads, nothing is written twice and the
    // activity added meanwhile is seeded.
    EXPECT_EQ(ErrorOf([] { LoadInfo(D, "0", false); }), "List index out of bounds (2) in TYUSER.DAT, line 3");
    WriteBytes("TYUSER.DAT", Line(D, "A") + Line(D, "B"));
    LoadInfo(D, "0", false);
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), Line(D, "A") + Line(D, "B") + "40000|NEW|0||\r\n");
}

TEST_F(StoreFaults, AFailedArchiveKeepsTheOldRecordsInTheList)
{
    std::filesystem::create_directory(PathOf("TYArchive.dat"));
    const std::string content = Line(D - 100, "OLD") + Line(D, "A") + Line(D - 61, "OLDER");
    WriteBytes("TYUSER.DAT", content);
    WriteBytes("TYDESC.DAT", "A|a|\r\nB|b|\r\n");
    LoadActDescs();
    EXPECT_THROW(LoadInfo(D, "60", true), EInOutError);
    std::vector<std::string> keys;
    for (const AInfo& info : InfoList)
        keys.push_back(info.ActNum);
    EXPECT_EQ(keys, (std::vector<std::string>{"OLD", "A", "OLDER"})) << "in file order, nothing seeded";
    EXPECT_TRUE(ExpiredList.empty());
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), content);
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), content);
}

TEST_F(StoreFaults, AFileThatCannotBeReadIsSetAsideBeforeItIsReplaced)
{
    Clock::Pin(EncodeDate(2026, 12, 16) + EncodeTime(23, 40, 5));
    std::filesystem::create_directory(PathOf("TYUSER.DAT"));
    WriteBytes("TYUSER.DAT/inside", "kept");
    InfoList.Add(AInfo{D, "A", 0, ""});
    EXPECT_EQ(ErrorOf([] { LoadInfo(D, "0", false); }), "Cannot read \"" + PathOf("TYUSER.DAT") + "\": Is a directory");
    ASSERT_EQ(InfoList.size(), 1u) << "the list stays as it was";
    SaveInfo();
    EXPECT_EQ(ReadBytes("TYUSER.DAT"), "40000|A|0||\r\n");
    EXPECT_EQ(ReadBytes("TYUSER.DAT.unread-20261216-234005/inside"), "kept");
}
