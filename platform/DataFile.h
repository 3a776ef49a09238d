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
void WriteFileAtomically(const std::string& path, std::string_view content);

// Appends whole lines to a file and syncs it. Throws EInOutError.
void AppendToFileSynced(const std::string& path, std::string_view content);
