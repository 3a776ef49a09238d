/*
 * Checks the two path helpers. SettingsFileFor chooses where the settings file lives from a
 * SettingsPlace. CreateFolder makes a folder together with its missing parents and returns its
 * path without a trailing slash, throwing EInOutError when it cannot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Errors.h"
#include "platform/Paths.h"

namespace {
// One row holds whether settings already sit beside the program, whether the program folder is
// writable, the configuration home value and the path expected.
struct SettingsCase
{
    const char* name;
    bool beside;
    bool writable;
    const char* configHome;
    const char* expected;
};

TEST(Paths, SettingsFileStaysBesideAPortableProgramAndOtherwiseGoesToTheUsersConfiguration)
{
    // The program folder is used when it is writable or already holds the settings. Otherwise the
    // file goes to a program subfolder of configHome, with a trailing slash there collapsed. An
    // empty or relative configHome falls back to home plus "/.config".
    const SettingsCase cases[] = {
        {"writable program folder", false, true, "/cfg", "/opt/ty/TY.ini"},
        {"settings already beside a read-only program", true, false, "/cfg", "/opt/ty/TY.ini"},
        {"installed program", false, false, "/cfg", "/cfg/tallymar/TY.ini"},
        {"configuration folder with a trailing slash", false, false, "/cfg/", "/cfg/tallymar/TY.ini"},
        {"no configuration folder set", false, false, "", "/home/ann/.config/tallymar/TY.ini"},
        {"relative configuration folder is ignored", false, false, "cfg", "/home/ann/.config/tallymar/TY.ini"},
    };
    for (const SettingsCase& c : cases) {
        Paths::SettingsPlace place;
        place.programDirectory = "/opt/ty/";
        place.settingsBesideProgram = c.beside;
        place.programDirectoryWritable = c.writable;
        place.configHome = c.configHome;
        place.home = "/home/ann";
        EXPECT_EQ(Paths::SettingsFileFor(place), c.expected) << c.name;
    }
}

TEST(Paths, CreateFolderMakesTheMissingParentsAndRefusesAFile)
{
    // mkdtemp fills in the XXXXXX inside the buffer it is given, so the string's own writable data
    // is passed and copied into root afterward.
    std::string pattern = (std::filesystem::temp_directory_path() / "pathsXXXXXX").string();
    const std::string root = mkdtemp(pattern.data());

    EXPECT_EQ(Paths::CreateFolder(root + "/a/b/"), root + "/a/b");
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b"));
    EXPECT_EQ(Paths::CreateFolder(root + "/a/b"), root + "/a/b"); // an existing folder is fine

    std::ofstream(root + "/file") << "x";
    try {
        Paths::CreateFolder(root + "/file/sub");
        ADD_FAILURE() << "a folder under a file was created";
    } catch (const EInOutError& error) {
        // The error message must name the path asked for and give the system's reason.
        EXPECT_NE(std::string(error.what()).find(root + "/file/sub"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Not a directory"), std::string::npos) << error.what();
    }
    // A file standing where the folder should be is refused as well, not only a folder beneath a
    // file.
    EXPECT_THROW(Paths::CreateFolder(root + "/file"), EInOutError);
    std::filesystem::remove_all(root);
}
} // namespace
