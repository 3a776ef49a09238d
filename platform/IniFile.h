#pragma once
// The settings file: an INI file read and written one key at a time. Sections and keys match without regard to
// case; a missing file, section or key reads as the default; every write goes to the file at once.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/TDateTime.h"

class TIniFile
{
public:
    explicit TIniFile(std::string path);

    // Values longer than 2047 characters read as their first 2047.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Malformed or empty values give the default, without a message.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    TDateTime ReadDate(const std::string& section, const std::string& key, TDateTime def) const;

    // A write that fails throws EInOutError "Unable to write to <path>".
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void WriteDate(const std::string& section, const std::string& key, TDateTime value);

    // The writes after HoldWrites stay in this object until CommitWrites puts them into the file in one go: settings
    // that belong together reach the file together, at the cost of one write; none when they change nothing.
    // Reads still see the file.
    void HoldWrites();
    void CommitWrites();

private:
    std::string path_;
    bool holding_ = false;
    std::optional<std::string> held_;           // the file's text with the held writes
    std::optional<std::string> fileBeforeHeld_; // the file's text before them, when there was a file
};
