#include "platform/Paths.h"

#include <climits>
#include <unistd.h>

namespace {
std::string pinnedDataFolder;
std::string pinnedSettingsFile;

std::string ProgramDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    std::string path(buffer, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}
} // namespace

std::string Paths::DataFile(const std::string& name)
{
    if (pinnedDataFolder.empty())
        return name;
    return pinnedDataFolder + "/" + name;
}

std::string Paths::SettingsFile()
{
    if (!pinnedSettingsFile.empty())
        return pinnedSettingsFile;
    return ProgramDirectory() + "TY.ini";
}

void Paths::PinDataFolder(const std::string& folder)
{
    pinnedDataFolder = folder;
}

void Paths::PinSettingsFile(const std::string& path)
{
    pinnedSettingsFile = path;
}
