/*
 * Works out where the program's data files and settings file live. Three file-local strings hold
 * pinned paths: DataFile, SettingsFile and ProgramFolder check their pin first, and an empty pin
 * means the default. SettingsFile gathers facts from the system into a SettingsPlace, lets
 * SettingsFileFor choose the path, then tries to make the missing folder. CreateFolder makes an
 * absolute path one part at a time.
 */
#include "platform/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"

namespace {
std::string pinnedDataFolder;
std::string pinnedSettingsFile;
std::string pinnedProgramFolder;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string Paths::DataFile(const std::string& name)
{
    if (pinnedDataFolder.empty())
        return name;
    return pinnedDataFolder + "/" + name;
}

std::string Paths::ProgramFolder()
{
    if (!pinnedProgramFolder.empty())
        return pinnedProgramFolder;
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the returned length marks the path's end; a failure
    // falls back to the working folder "./".
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    std::string path(buffer, static_cast<std::size_t>(length));
    // Keeps the trailing slash, e.g. "/opt/ty/ty" gives "/opt/ty/"; with no slash, npos + 1 wraps
    // to 0 and the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string Paths::SettingsFile()
{
    if (!pinnedSettingsFile.empty())
        return pinnedSettingsFile;
    SettingsPlace place;
    place.programDirectory = ProgramFolder();
    place.settingsBesideProgram = access((place.programDirectory + "TY.ini").c_str(), F_OK) == 0;
    place.programDirectoryWritable = access(place.programDirectory.c_str(), W_OK) == 0;
    place.configHome = Environment("XDG_CONFIG_HOME");
    place.home = Environment("HOME");
    const std::string path = SettingsFileFor(place);
    const std::string folder = path.substr(0, path.rfind('/'));
    // Reading needs no folder; a write that cannot make it fails there and says so.
    if (!IsFolder(folder)) {
        try {
            CreateFolder(folder);
        } catch (const EInOutError&) {
        }
    }
    return path;
}

std::string Paths::SettingsFileFor(const SettingsPlace& place)
{
    if (place.settingsBesideProgram || place.programDirectoryWritable)
        return place.programDirectory + "TY.ini";
    // A relative configuration folder is invalid and is ignored, as other desktop programs do.
    std::string configHome = place.configHome;
    // An empty HOME gives "/.config", so the file becomes "/.config/tallymar/TY.ini".
    if (configHome.empty() || configHome.front() != '/')
        configHome = (place.home.empty() ? std::string() : place.home) + "/.config";
    // Strips trailing slashes, e.g. "/home/u/.config//" becomes "/home/u/.config"; a lone "/" is
    // kept.
    while (configHome.size() > 1 && configHome.back() == '/')
        configHome.pop_back();
    return configHome + "/tallymar/TY.ini";
}

bool Paths::IsFolder(const std::string& path)
{
    struct stat status
    {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string Paths::CreateFolder(const std::string& folder)
{
    std::string path = folder;
    // A relative folder is taken from the working folder, so every prefix below is absolute.
    if (path.empty() || path.front() != '/') {
        char current[PATH_MAX];
        if (!getcwd(current, sizeof current))
            throw EInOutError("Cannot create the folder \"" + folder + "\": " + std::strerror(errno));
        path = std::string(current) + "/" + path;
    }
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // Starting at 1 skips the root's slash: "/a/b" makes "/a", then "/a/b" when slash is npos.
    // EEXIST is accepted, so a file already in the way is only caught by the IsFolder check after
    // the loop.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw EInOutError("Cannot create the folder \"" + part + "\": " + std::strerror(errno));
        if (slash == std::string::npos)
            break;
    }
    if (!IsFolder(path))
        throw EInOutError("Cannot use \"" + path + "\" as a folder: " + std::strerror(ENOTDIR));
    return path;
}

void Paths::PinDataFolder(const std::string& folder)
{
    pinnedDataFolder = folder;
}

void Paths::PinSettingsFile(const std::string& path)
{
    pinnedSettingsFile = path;
}

void Paths::PinProgramFolder(const std::string& folder)
{
    // A trailing '/' is added so that ProgramFolder() + "TY.ini" joins; an empty text stays empty
    // and so unpins.
    pinnedProgramFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}
