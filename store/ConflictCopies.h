#pragma once
// Finding the sync tools' conflict copies beside the data files, and setting a merged one aside into the folder
// "merged" there, where it no longer looks like a copy to merge and the user can still find it.
#include <string>
#include <vector>

struct ConflictCopy
{
    std::string path;     // in the data folder
    std::string dataFile; // the data file's name it is a copy of: "TYUSER.DAT", "TYDESC.DAT" or "TYArchive.dat"
};

// The conflict copies in the data folder, in name order (oldest first for the tools that date their names). Only
// regular files count. Throws EInOutError when the folder cannot be read.
std::vector<ConflictCopy> FindConflictCopies();

// Moves a copy into the folder "merged" of the data folder, under its name, or with " (2)", " (3)", ... before
// its extension when that name is taken; never replaces a file. Returns the new path. Throws EInOutError.
std::string SetConflictCopyAside(const std::string& path);

// A name beside a data file for this computer's version of it, saying whose it is:
// "TYUSER.from-HOST-20261217-150500.DAT".
std::string NameForRecordsBeside(const std::string& dataFile, const std::string& host, const std::string& stamp);

// This computer's name, as the system gives it.
std::string HostName();
