/*
 * Exercises TIniFile, the settings reader and writer, on files that the SettingsFileTest fixture
 * keeps at path_ inside folder_, with WriteContent and Content setting and reading the raw bytes.
 * Reads return the caller's default for a missing file, section, key or unparsable value, match
 * names without regard to case, and parse integers, booleans and dates in the current UserFormats
 * date format. Writes rewrite the whole file, keeping comments, stray lines and line endings,
 * update keys in place and add new keys or sections. A failed write throws EInOutError naming the
 * path and leaves the old file. HoldWrites gathers writes until CommitWrites, which writes only
 * when some value really changed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsFileTest.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/TDateTime.h"

namespace {

using IniFile = SettingsFileTest;

} // namespace

TEST_F(IniFile, MissingFileSectionOrKeyReadsTheDefault)
{
    // No file exists at path_ yet, so every typed read returns its default.
    const TIniFile missing(path_);
    EXPECT_EQ(missing.ReadInteger("FormSettings", "FormWidth", 570), 570);
    EXPECT_TRUE(missing.ReadBool("Settings", "ArchiveDeletedActivities", true));
    EXPECT_EQ(missing.ReadDate("Report", "ReportStartDate", 38000), 38000);
    EXPECT_EQ(missing.ReadString("Report", "RoundTimeTo", "x"), "x");

    WriteContent("[Settings]\nAutoDeleteDays=5\n");
    const TIniFile ini(path_);
    // A key present in another section does not count, and neither does an absent key in the right
    // section.
    EXPECT_EQ(ini.ReadInteger("FormSettings", "AutoDeleteDays", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Settings", "SaveDataInterval", 2), 2);
    EXPECT_EQ(ini.ReadInteger("Settings", "AutoDeleteDays", 0), 5);
}

TEST_F(IniFile, MatchesSectionsAndKeysWithoutRegardToCase)
{
    // Both "[formsettings]" and "[FORMSETTINGS]" match, so FormWidth comes from the first and
    // FormHeight from the later one; "[Other]" holds a FormHeight that must not be read.
    WriteContent("; written by hand\r\n[formsettings]\r\n  FORMWIDTH = 800 \r\n[Other]\r\nFormHeight=1\r\n"
                 "[FORMSETTINGS]\r\nformheight=900\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger("FormSettings", "FormWidth", 570), 800);
    EXPECT_EQ(ini.ReadInteger("FormSettings", "FormHeight", 570), 900);

    // The line is replaced where it stands: the spaces go, the key takes the spelling the caller
    // passes, and the section header, the comment and the CRLF endings stay as they were.
    ini.WriteInteger("FormSettings", "FormWidth", 1000);
    ini.WriteInteger("formSettings", "FORMHEIGHT", 570);
    EXPECT_EQ(Content(), "; written by hand\r\n[formsettings]\r\nFormWidth=1000\r\n[Other]\r\nFormHeight=1\r\n"
                         "[FORMSETTINGS]\r\nFORMHEIGHT=570\r\n");
}

TEST_F(IniFile, ReadsTypedValues)
{
    // Integers accept decimal, "0x" hex and "$" hex; "$FFFFFFFF" wraps to -1 in 32 bits, while
    // text, an empty value, a fraction and a number too large for 32 bits all give the default.
    // ReadBool is false for 0, true for any other integer, and the default for anything else.
    const struct
    {
        const char* text;
        int32_t integer; // default 570
        bool boolean;    // default true
    } cases[] = {
        {"1000", 1000, true}, {"300", 300, true}, {"0", 0, false},         {"-1", -1, true},
        {"2", 2, true},       {"0x1E", 30, true}, {"$FFFFFFFF", -1, true}, {"abc", 570, true},
        {"yes", 570, true},   {"", 570, true},    {"1.5", 570, true},      {"99999999999", 570, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteContent(std::string("[S]\nK=") + c.text + "\n");
        const TIniFile ini(path_);
        EXPECT_EQ(ini.ReadInteger("S", "K", 570), c.integer);
        EXPECT_EQ(ini.ReadBool("S", "K", true), c.boolean);
    }
    WriteContent("[S]\nK=yes\nZero=0\n");
    // Passing false as the default shows that "yes" gives the default rather than true.
    EXPECT_FALSE(TIniFile(path_).ReadBool("S", "K", false));
    EXPECT_FALSE(TIniFile(path_).ReadBool("S", "Zero", true));
}

TEST_F(IniFile, ReadsDatesInTheCurrentShortDateFormat)
{
    WriteContent("[Report]\nReportStartDate=01/14/2004\nReportEndDate=14.01.2004\nEmpty=\n");
    const TIniFile ini(path_);
    // Day 38000 is January 14, 2004, read with the default "mm/dd/yyyy" format; the dotted form
    // does not parse under it.
    EXPECT_EQ(ini.ReadDate("Report", "ReportStartDate", 1), 38000);
    EXPECT_EQ(ini.ReadDate("Report", "ReportEndDate", 1), 1);
    EXPECT_EQ(ini.ReadDate("Report", "Empty", 1), 1);

    // Changing the shared formats swaps which line parses, so the date format is looked up at each
    // read, not fixed when the file is opened.
    UserFormats().ShortDateFormat = "dd.mm.yyyy";
    UserFormats().DateSeparator = '.';
    EXPECT_EQ(ini.ReadDate("Report", "ReportStartDate", 1), 1);
    EXPECT_EQ(ini.ReadDate("Report", "ReportEndDate", 1), 38000);
}

TEST_F(IniFile, CutsLongValuesAt2047Characters)
{
    const std::string longValue(3000, 'v');
    WriteContent("[S]\nK=" + longValue + "\n");
    EXPECT_EQ(TIniFile(path_).ReadString("S", "K", ""), longValue.substr(0, 2047));
}

TEST_F(IniFile, WritesEveryKeyAtOnceKeepingTheRestOfTheFile)
{
    TIniFile ini(path_);
    ini.WriteInteger("FormSettings", "FormWidth", 570);
    EXPECT_EQ(Content(), "[FormSettings]\nFormWidth=570\n");

    // After this write the expected file shows: UpdateTimeSpend changed in place, new keys added
    // after the section's last line but before its blank line, "not a key line" kept, 38000.75
    // written as its date alone, the newline in Note turned into a space, and the new section
    // added after a blank line.
    WriteContent("# comment\n[Settings]\nUpdateTimeSpend=10\n\n[Report]\nRoundTimeTo=5\nnot a key line\n");
    ini.WriteInteger("Settings", "AutoDeleteDays", -1);
    ini.WriteBool("Settings", "ArchiveDeletedActivities", false);
    ini.WriteInteger("Settings", "UpdateTimeSpend", 30);
    ini.WriteBool("Report", "IncludeNotesToo", true);
    ini.WriteDate("Report", "ReportStartDate", 38000.75);
    ini.WriteInteger("FormSettings", "FormHeight", 600);
    ini.WriteString("Report", "Note", "two\nlines");
    EXPECT_EQ(Content(), "# comment\n[Settings]\nUpdateTimeSpend=30\nAutoDeleteDays=-1\nArchiveDeletedActivities=0\n\n"
                         "[Report]\nRoundTimeTo=5\nnot a key line\nIncludeNotesToo=1\nReportStartDate=01/14/2004\n"
                         "Note=two lines\n\n[FormSettings]\nFormHeight=600\n");
    EXPECT_EQ(ini.ReadDate("Report", "ReportStartDate", 0), 38000);
    EXPECT_EQ(ini.ReadInteger("Settings", "AutoDeleteDays", 0), -1);
}

TEST_F(IniFile, AFailedWriteSaysWhereAndKeepsThePreviousFile)
{
    // Neither path can be created: the first lies in a folder that does not exist, and the second
    // treats the regular file path_ as a folder.
    for (const std::string& path : {folder_ + "/missing/TY.ini", path_ + "/TY.ini"}) {
        WriteContent("[FormSettings]\nFormWidth=800\n");
        TIniFile ini(path);
        try {
            ini.WriteInteger("FormSettings", "FormWidth", 1000);
            FAIL() << "no error for " << path;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.what(), "Unable to write to " + path);
        }
    }

    // A read-only folder, where permissions bind (root writes anyway).
    if (geteuid() != 0) {
        WriteContent("[FormSettings]\nFormWidth=800\n");
        // The folder is made read-only and then writable again before Content is read, so the old
        // file can be checked.
        chmod(folder_.c_str(), 0555);
        EXPECT_THROW(TIniFile(path_).WriteInteger("FormSettings", "FormWidth", 1000), EInOutError);
        chmod(folder_.c_str(), 0700);
        EXPECT_EQ(Content(), "[FormSettings]\nFormWidth=800\n");
    }

    // A file size limit makes every write of the new content fail, whoever runs the test.
    WriteContent("[FormSettings]\nFormWidth=800\n");
    const std::string before = Content();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the size limit raises SIGXFSZ, which would kill the test process; ignoring it
    // makes the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit equals the old content's size, so any longer content fails partway, whichever user
    // runs the test.
    small.rlim_cur = before.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    TIniFile ini(path_);
    try {
        ini.WriteString("FormSettings", "Comment", std::string(100, 'c'));
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + path_);
    }
    // The limit and the handler go back before the checks, so a failed check cannot leave them in
    // place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(Content(), before);
    // Only the settings file may remain, so the temporary file that a failed write used must have
    // been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "a temporary file was left";
}

TEST_F(IniFile, HeldWritesReachTheFileTogetherAtCommit)
{
    WriteContent("[Report]\r\nRoundTimeTo=5\r\n[Settings]\r\nSaveData=1\r\n");
    TIniFile ini(path_);
    ini.HoldWrites();
    ini.WriteInteger("Report", "RoundTimeTo", 2);
    ini.WriteBool("Report", "IncludeNotesToo", false);
    ini.WriteString("FormSettings", "Width", "640");
    // While writes are held, the file keeps its old bytes.
    EXPECT_EQ(Content(), "[Report]\r\nRoundTimeTo=5\r\n[Settings]\r\nSaveData=1\r\n");
    ini.CommitWrites();
    // At commit the new keys join their own section, and the new section is added at the end after
    // a blank line, using the file's CRLF endings.
    EXPECT_EQ(Content(), "[Report]\r\nRoundTimeTo=2\r\nIncludeNotesToo=0\r\n[Settings]\r\nSaveData=1\r\n\r\n"
                         "[FormSettings]\r\nWidth=640\r\n");
    // After the commit every write goes to the file at once again.
    ini.WriteInteger("Report", "RoundTimeTo", 3);
    EXPECT_EQ(ini.ReadInteger("Report", "RoundTimeTo", 0), 3);
}

TEST_F(IniFile, StrayCarriageReturnsReadTheSameBeforeAndAfterAWrite)
{
    // No CR LF pair: the file's lines end in LF, and the last one in two stray carriage returns.
    WriteContent("[FormSettings]\nFormWidth=40\r\r");
    // With no CR LF pair in the file, the lines are taken to end in LF, and the stray carriage
    // returns must not change how FormWidth is read, either before the write or after it.
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger("FormSettings", "FormWidth", 570), 40);
    ini.WriteInteger("FormSettings", "FormHeight", 612);
    EXPECT_EQ(ini.ReadInteger("FormSettings", "FormWidth", 570), 40);
    EXPECT_EQ(ini.ReadInteger("FormSettings", "FormHeight", 0), 612);
}

TEST_F(IniFile, HeldWritesThatChangeNothingLeaveTheFileAlone)
{
    WriteContent("[Report]\r\nRoundTimeTo=2\r\nIncludeNotesToo=0\r\n");
    // An atomic write puts a new file in the old one's place.
    const auto inode = [this] {
        struct stat info
        {};
        EXPECT_EQ(stat(path_.c_str(), &info), 0);
        return info.st_ino;
    };
    const ino_t before = inode();
    TIniFile ini(path_);
    ini.HoldWrites();
    ini.WriteInteger("Report", "RoundTimeTo", 2);
    ini.WriteBool("Report", "IncludeNotesToo", false);
    ini.CommitWrites();
    EXPECT_EQ(inode(), before) << "the file was written again";

    // A held write that changes a value and one that changes it back again write nothing either.
    ini.HoldWrites();
    // The held values are compared with the file only at commit, so changing a value and changing
    // it back leaves nothing to write.
    ini.WriteInteger("Report", "RoundTimeTo", 3);
    ini.WriteInteger("Report", "RoundTimeTo", 2);
    ini.CommitWrites();
    EXPECT_EQ(inode(), before);

    // One changed value writes them all.
    ini.HoldWrites();
    ini.WriteInteger("Report", "RoundTimeTo", 2);
    ini.WriteBool("Report", "IncludeNotesToo", true);
    ini.CommitWrites();
    EXPECT_NE(inode(), before);
    EXPECT_EQ(Content(), "[Report]\r\nRoundTimeTo=2\r\nIncludeNotesToo=1\r\n");
}
