/*
 * Gives each settings test a fresh temporary folder and the path of a "TY.ini" inside it, with a
 * month/day/year short date format in force while the test runs. SetUp makes the folder and sets
 * the formats. TearDown puts the earlier formats back and removes the folder. WriteContent and
 * Content write and read the file as raw bytes.
 */
#pragma once
// A settings file "TY.ini" in a fresh temporary folder, with US formats in force while a test runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/FormatSettings.h"

class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the trailing XXXXXX of this writable array in place, and the test stops
        // if no folder could be made.
        char folder[] = "/tmp/tallymar-settings-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        path_ = folder_ + "/TY.ini";
        FormatSettings formats;
        formats.ShortDateFormat = "mm/dd/yyyy";
        UserFormats() = formats;
    }

    void TearDown() override
    {
        UserFormats() = saved_;
        std::filesystem::remove_all(folder_);
    }

    void WriteContent(const std::string& content) const { std::ofstream(path_, std::ios::binary) << content; }

    std::string Content() const
    {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder_;
    std::string path_;

private:
    // This is set when the fixture is constructed, which happens before SetUp replaces the
    // formats, so TearDown restores what was in force before the test.
    FormatSettings saved_ = UserFormats();
};
