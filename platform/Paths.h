#pragma once
// Where the program's files live: the data files in the data folder (the working folder unless the command line
// names another), the settings file beside the program when it may live there, else in the user's configuration
// folder.
#include <string>

class Paths
{
public:
    // A data file ("TYDESC.DAT", ...) in the data folder: the current working directory unless pinned.
    static std::string DataFile(const std::string& name);
    // The settings file "TY.ini", unless pinned. A program that carries its settings with it (a "TY.ini" beside
    // the program file, or a program folder the user may write) keeps them there; an installed program keeps them
    // under $XDG_CONFIG_HOME/tallymar (default ~/.config/tallymar), which is created when first needed.
    static std::string SettingsFile();

    // The folder of the program the user runs, with its trailing '/': the running program file's, unless pinned
    // (the window program runs from a private folder and is told the folder of the program that started it).
    static std::string ProgramFolder();
    static void PinProgramFolder(const std::string& folder);

    // What decides where the settings file lives, gathered from the system by SettingsFile().
    struct SettingsPlace
    {
        std::string programDirectory; // with its trailing '/'
        bool settingsBesideProgram = false;
        bool programDirectoryWritable = false;
        std::string configHome; // $XDG_CONFIG_HOME as set, possibly empty
        std::string home;       // $HOME
    };
    // The settings file's path for these facts; the folder of the user's configuration is "tallymar" in it.
    static std::string SettingsFileFor(const SettingsPlace& place);

    // Whether the path names a folder, following symbolic links.
    static bool IsFolder(const std::string& path);

    // Makes the folder and its missing parents (permissions 0700 for the new ones); throws EInOutError naming
    // the folder and the cause when that fails. Returns its absolute path.
    static std::string CreateFolder(const std::string& folder);

    // Tests and the command line point the files elsewhere; an empty text returns to the default.
    static void PinDataFolder(const std::string& folder);
    static void PinSettingsFile(const std::string& path);
};
