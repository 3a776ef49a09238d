#pragma once
// Where the program's files live: the data files in the working folder, the settings file beside the program.
#include <string>

class Paths
{
public:
    // A data file ("TYDESC.DAT", ...) in the data folder: the current working directory unless pinned.
    static std::string DataFile(const std::string& name);
    // "TY.ini" in the directory of the program file, unless pinned.
    static std::string SettingsFile();

    // Tests point the files elsewhere; an empty text returns to the default.
    static void PinDataFolder(const std::string& folder);
    static void PinSettingsFile(const std::string& path);
};
