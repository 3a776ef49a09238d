#pragma once
// Reading and writing the data files safely.
#include <string>
#include <string_view>
#include <vector>

// The whole content of a file. Throws EInOutError naming the file and the system's reason.
std::string ReadFileContent(const std::string& path);

// Creates an empty file when none exists. Throws EInOutError.
void CreateFileIfMissing(const std::string& path);

// Cuts file content into lines: a carriage return ends a line and a line feed right after it belongs to that line
// end; a lone line feed is text; byte 26 ends the readable content; the last line needs no line end.
std::vector<std::string_view> SplitDataLines(std::string_view content);

// Replaces a file as a whole: writes a temporary file in the same folder, checks every write, syncs it, renames
// it over the target and syncs the folder. On failure the previous file is untouched and EInOutError is thrown.
// A symbolic link is followed, so the file it points to is replaced and the link stays.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Appends whole lines to a file, creating it when missing, and syncs it. A byte 26 (end-of-file mark) among the
// last 128 bytes is cut off first, with everything after it, so that the new lines follow the readable content.
// On failure the file is cut back to where the new lines began, so it never ends in half a line. Throws
// EInOutError.
void AppendToFileSynced(const std::string& path, std::string_view content);

// Renames a file within its folder and syncs the folder. Throws EInOutError.
void RenameFile(const std::string& from, const std::string& to);
