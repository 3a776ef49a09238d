#include "platform/DataFile.h"

std::string ReadFileContent(const std::string&) { return {}; }
void CreateFileIfMissing(const std::string&) {}
std::vector<std::string_view> SplitDataLines(std::string_view) { return {}; }
void WriteFileAtomically(const std::string&, std::string_view) {}
void AppendToFileSynced(const std::string&, std::string_view) {}
