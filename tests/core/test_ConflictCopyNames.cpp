// Which names are sync tools' conflict copies of the data files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "store/ConflictCopyNames.h"

// Each data file stem is tried with every naming form, and the extension's case follows the data
// file's own name.
TEST(ConflictCopyNames, KnowsTheFourToolsForEachDataFile)
{
    // Each pair is a name and the data file it copies, where an empty text means the name is no
    // conflict copy. The rejected rows show that a lower-case ".dat" on TYUSER, a short date
    // stamp, a "conflicted copy" without a date, an unknown stem and a temporary or renamed file
    // all fail.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT", "TYUSER.DAT"},
        {"TYDESC.sync-conflict-20261216-101500-ABCDEF1.DAT", "TYDESC.DAT"},
        {"TYArchive.sync-conflict-20261216-101500-ABCDEF1.dat", "TYArchive.dat"},
        {"TYUSER (conflicted copy 2026-12-16 101500).DAT", "TYUSER.DAT"},
        {"TYDESC (conflicted copy 2026-12-16 101500).DAT", "TYDESC.DAT"},
        {"TYUSER (laptop's conflicted copy 2026-12-16).DAT", "TYUSER.DAT"},
        {"TYUSER (laptop's conflicted copy 2026-12-16 (1)).DAT", "TYUSER.DAT"},
        {"TYArchive (Anna's Desk's conflicted copy 2026-12-16).dat", "TYArchive.dat"},
        {"TYUSER (SFConflict anna@example.org 2026-12-16-10-15-00).DAT", "TYUSER.DAT"},
        {"TYDESC (SFConflict anna 2026-12-16-10-15-00).DAT", "TYDESC.DAT"},
        // Not conflict copies.
        {"TYUSER.DAT", ""},
        {"TYUSER.DAT.tmp", ""},
        {"TYUSER.sync-conflict-20261216-101500-ABCDEF1.dat", ""},
        {"TYUSER.sync-conflict-2026121-101500-ABCDEF1.DAT", ""},
        {"TYUSER (conflicted copy).DAT", ""},
        {"OTHER.sync-conflict-20261216-101500-ABCDEF1.DAT", ""},
        {".syncthing.TYUSER.DAT.tmp", ""},
        {"TYUSER.from-laptop-20261216-101500.DAT", ""},
    };
    // The name is printed with a failing row, so the case that broke can be seen.
    for (const auto& [name, dataFile] : cases)
        EXPECT_EQ(ConflictCopyOf(name), dataFile) << name;
}
