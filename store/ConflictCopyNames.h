#pragma once
// The names file-sync tools give the copies they make when two computers changed one file at once:
//   TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT
//   TYUSER (conflicted copy 2026-12-16 101500).DAT
//   TYUSER (HOST's conflicted copy 2026-12-16).DAT
//   TYUSER (SFConflict someone@example.org 2026-12-16-10-15-00).DAT
#include <string>
#include <string_view>

// The data file ("TYUSER.DAT", "TYDESC.DAT" or "TYArchive.dat") that a file of this name is a conflict copy of;
// empty for any other name.
std::string ConflictCopyOf(std::string_view name);
