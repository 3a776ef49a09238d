#include "platform/IniFile.h"

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}
std::string TIniFile::ReadString(const std::string&, const std::string&, const std::string& def) const { return def; }
int32_t TIniFile::ReadInteger(const std::string&, const std::string&, int32_t def) const { return def; }
bool TIniFile::ReadBool(const std::string&, const std::string&, bool def) const { return def; }
TDateTime TIniFile::ReadDate(const std::string&, const std::string&, TDateTime def) const { return def; }
void TIniFile::WriteString(const std::string&, const std::string&, const std::string&) {}
void TIniFile::WriteInteger(const std::string&, const std::string&, int32_t) {}
void TIniFile::WriteBool(const std::string&, const std::string&, bool) {}
void TIniFile::WriteDate(const std::string&, const std::string&, TDateTime) {}
