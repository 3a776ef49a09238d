/*
 * Tests reading and writing the settings file through TIniFile. Window, program and report
 * settings are loaded into one AllSettings and saved back key by key. A file the program wrote
 * must read to its values and save to the same bytes, and a missing file must give every default
 * and stay missing. Hand-edited values must read within their bounds, with unreadable report dates
 * falling back to the given today.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "SettingsFileTest.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

namespace {

// A settings file as the program has always written it: every key, each section as it first wrote it.
const char* const kWrittenFile = "[FormSettings]\n"
                                 "FormWidth=1000\n"
                                 "FormHeight=700\n"
                                 "FormLeft=-40\n"
                                 "FormTop=25\n"
                                 "\n"
                                 "[Settings]\n"
                                 "UpdateTimeSpend=30\n"
                                 "SaveDataInterval=5\n"
                                 "AutoDeleteDays=60\n"
                                 "ArchiveDeletedActivities=0\n"
                                 "ConfirmDeleteActivity=1\n"
                                 "AskAfterMinutesAway=0\n"
                                 "CloseToTray=1\n"
                                 "\n"
                                 "[Report]\n"
                                 "ReportStartDate=01/14/2004\n"
                                 "ReportEndDate=01/15/2004\n"
                                 "OnlyTimeSpendActivities=0\n"
                                 "IncludeNotesToo=1\n"
                                 "RoundTimeTo=2\n";

// The three groups of settings that one Load gives and one Save writes.
struct AllSettings
{
    WindowSettings window;
    ProgramSettings program;
    ReportSettings report;
};

// The settings file, read and written as the program does.
class Settings : public SettingsFileTest
{
protected:
    AllSettings Load() const
    {
        const TIniFile ini(path_);
        // Report dates that are absent or unreadable become kToday.
        return {LoadWindowSettings(ini), LoadProgramSettings(ini), LoadReportSettings(ini, kToday)};
    }

    // Writes every key as the program does: the window at close, the program settings page key by key, the report
    // settings when a report is made.
    void Save(const AllSettings& settings) const
    {
        TIniFile ini(path_);
        SaveWindowSettings(ini, settings.window);
        WriteSetting(ini, SettingKeys::UpdateTimeSpend, settings.program.updateTimeSpend);
        WriteSetting(ini, SettingKeys::SaveDataInterval, settings.program.saveDataInterval);
        WriteSetting(ini, SettingKeys::AutoDeleteDays, settings.program.autoDeleteDays);
        WriteSetting(ini, SettingKeys::ArchiveDeletedActivities, settings.program.archiveDeletedActivities);
        WriteSetting(ini, SettingKeys::ConfirmDeleteActivity, settings.program.confirmDeleteActivity);
        WriteSetting(ini, SettingKeys::AskAfterMinutesAway, settings.program.askAfterMinutesAway);
        WriteSetting(ini, SettingKeys::CloseToTray, settings.program.closeToTray);
        SaveReportSettings(ini, settings.report);
    }

    // A fixed day number passed as today, so date defaults can be compared exactly.
    static constexpr TDateTime kToday = 40000;
};

} // namespace

TEST_F(Settings, AFileTheProgramWroteReadsAsWrittenAndSavesToTheSameBytes)
{
    WriteContent(kWrittenFile);
    const AllSettings read = Load();
    EXPECT_EQ(read.window.width, 1000);
    EXPECT_EQ(read.window.height, 700);
    EXPECT_EQ(read.window.left, -40);
    EXPECT_EQ(read.window.top, 25);
    EXPECT_EQ(read.program.updateTimeSpend, 30);
    EXPECT_EQ(read.program.saveDataInterval, 5);
    EXPECT_EQ(read.program.autoDeleteDays, 60);
    EXPECT_FALSE(read.program.archiveDeletedActivities);
    EXPECT_TRUE(read.program.confirmDeleteActivity);
    EXPECT_EQ(read.program.askAfterMinutesAway, 0);
    EXPECT_TRUE(read.program.closeToTray);
    // The dates in the file read as day numbers 38000 and 38001, and RoundTimeTo=2 reads as
    // Quarters.
    EXPECT_EQ(read.report.startDate, 38000);
    EXPECT_EQ(read.report.endDate, 38001);
    EXPECT_FALSE(read.report.onlyTimeSpendActivities);
    EXPECT_TRUE(read.report.includeNotesToo);
    EXPECT_EQ(read.report.roundTimeTo, Rounding::Quarters);

    // Over the same file nothing changes; into no file at all the same text comes out.
    Save(read);
    EXPECT_EQ(Content(), kWrittenFile);
    // With the file removed, saving must write the sections and keys in the same order to give the
    // same text.
    std::filesystem::remove(path_);
    Save(read);
    EXPECT_EQ(Content(), kWrittenFile);
}

TEST_F(Settings, NoFileGivesEveryDefault)
{
    const AllSettings read = Load();
    // Without a file, the window is 570 by 570 with no place: left and top are both zero.
    EXPECT_EQ(read.window.width, 570);
    EXPECT_EQ(read.window.height, 570);
    EXPECT_FALSE(read.window.left);
    EXPECT_FALSE(read.window.top);
    EXPECT_EQ(read.program.updateTimeSpend, 10);
    EXPECT_EQ(read.program.saveDataInterval, 2);
    EXPECT_EQ(read.program.autoDeleteDays, 0);
    EXPECT_TRUE(read.program.archiveDeletedActivities);
    EXPECT_TRUE(read.program.confirmDeleteActivity);
    EXPECT_EQ(read.program.askAfterMinutesAway, 15);
    EXPECT_FALSE(read.program.closeToTray);
    // These two program settings are not among the file's keys, yet they still have defaults.
    EXPECT_EQ(read.program.remindNothingTimedMinutes, 15);
    EXPECT_EQ(read.program.remindLongRunHours, 4);
    EXPECT_EQ(read.report.startDate, kToday);
    EXPECT_EQ(read.report.endDate, kToday);
    EXPECT_TRUE(read.report.onlyTimeSpendActivities);
    EXPECT_TRUE(read.report.includeNotesToo);
    EXPECT_EQ(read.report.roundTimeTo, Rounding::Nothing);
    // Loading only reads; it leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(Settings, HandEditedValuesReadWithinTheirBounds)
{
    // Each text is written on its own and loaded, and holds checks the settings it bears on. A
    // width under 570 is raised to 570 and an unreadable height defaults, and a left without a top
    // gives no place. 0x1E reads as 30 and a leading space is allowed. RoundTimeTo above the
    // options reads as Nothing, below them as NoneChosen, and section and key names match in any
    // letter case.
    const struct
    {
        const char* content;
        std::function<bool(const AllSettings&)> holds;
        const char* what;
    } cases[] = {
        {"[FormSettings]\nFormWidth=300\nFormHeight=abc\n",
         [](const AllSettings& s) { return s.window.width == 570 && s.window.height == 570; }, "raised to 570"},
        {"[FormSettings]\nFormLeft=10\n", [](const AllSettings& s) { return !s.window.left && !s.window.top; },
         "a place needs both keys"},
        {"[Settings]\nUpdateTimeSpend=0x1E\nSaveDataInterval= 7\n",
         [](const AllSettings& s) { return s.program.updateTimeSpend == 30 && s.program.saveDataInterval == 7; },
         "integer texts"},
        {"[Settings]\nArchiveDeletedActivities=2\nCloseToTray=yes\nConfirmDeleteActivity=0\n",
         [](const AllSettings& s) {
             // 2 counts as true, while yes does not read as true.
             return s.program.archiveDeletedActivities && !s.program.closeToTray && !s.program.confirmDeleteActivity;
         },
         "booleans"},
        {"[Report]\nRoundTimeTo=9\n", [](const AllSettings& s) { return s.report.roundTimeTo == Rounding::Nothing; },
         "above the options"},
        {"[Report]\nRoundTimeTo=-3\n",
         [](const AllSettings& s) { return s.report.roundTimeTo == Rounding::NoneChosen; }, "below the options"},
        {"[report]\nroundtimeto=1\n", [](const AllSettings& s) { return s.report.roundTimeTo == Rounding::TenMinutes; },
         "any letter case"},
        {"[Report]\nReportStartDate=14.01.2004\nReportEndDate=\n",
         [](const AllSettings& s) { return s.report.startDate == kToday && s.report.endDate == kToday; },
         "dates that do not read are today"},
    };
    for (const auto& c : cases) {
        WriteContent(c.content);
        EXPECT_TRUE(c.holds(Load())) << c.what;
    }
}
