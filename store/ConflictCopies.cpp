/*
 * Finds conflict copies by listing the data folder and matching each name with ConflictCopyOf, and
 * moves a merged copy into the subfolder merged under a name that no file holds yet.
 * NameForRecordsBeside and HostName build a name for this computer's version of a data file from
 * the host name and a stamp, and an empty host name becomes this-computer.
 */
#include "store/ConflictCopies.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "store/ConflictCopyNames.h"

namespace {

const std::string MergedFolderName = "merged";

bool IsRegularFile(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// The data folder itself, as a path that names it.
std::string DataFolder()
{
    // The path given for an empty name, less its last character, names the folder; an empty path
    // stands for the current folder.
    const std::string file = Paths::DataFile("");
    return file.empty() ? "." : file.substr(0, file.size() - 1);
}

} // namespace

std::vector<ConflictCopy> FindConflictCopies()
{
    const std::string folder = DataFolder();
    // The deleter closes the directory on every exit, including a throw from inside the loop.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        throw EInOutError("The data folder \"" + folder + "\" cannot be read: " + std::strerror(errno),
                          std::strerror(errno));
    std::vector<ConflictCopy> copies;
    while (const dirent* entry = ::readdir(dir.get())) {
        // Empty for every name that is no conflict copy, "." and ".." among them.
        std::string dataFile = ConflictCopyOf(entry->d_name);
        if (dataFile.empty())
            continue;
        const std::string path = Paths::DataFile(entry->d_name);
        // lstat does not follow links, so links and folders with a copy's name are skipped.
        if (IsRegularFile(path))
            copies.push_back(ConflictCopy{path, std::move(dataFile)});
    }
    // readdir gives no order; sorting by path gives name order.
    std::sort(copies.begin(), copies.end(),
              [](const ConflictCopy& a, const ConflictCopy& b) { return a.path < b.path; });
    return copies;
}

std::string SetConflictCopyAside(const std::string& path)
{
    const std::string folder = Paths::DataFile(MergedFolderName);
    // EEXIST is no failure here, since the folder stays from an earlier set-aside.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        throw EInOutError("The folder \"" + folder + "\" cannot be made: " + std::strerror(errno),
                          std::strerror(errno));
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A name "a.DAT" splits into stem "a" and extension ".DAT"; when that name is taken it becomes
    // "a (2).DAT", then "a (3).DAT".
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string target = folder + "/" + name;
    for (int number = 2; Exists(target); ++number)
        target = folder + "/" + stem + " (" + std::to_string(number) + ")" + extension;
    RenameFile(path, target);
    return target;
}

std::string NameForRecordsBeside(const std::string& dataFile, const std::string& host, const std::string& stamp)
{
    const std::size_t dot = dataFile.rfind('.');
    const std::string stem = dot == std::string::npos ? dataFile : dataFile.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : dataFile.substr(dot);
    // A host name may hold characters a file name cannot.
    std::string safeHost = host.empty() ? "this-computer" : host;
    std::replace(safeHost.begin(), safeHost.end(), '/', '-');
    return stem + ".from-" + safeHost + "-" + stamp + extension;
}

std::string HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // The buffer is zeroed and the call gets one byte less, so the name stays terminated even when
    // it is cut short.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}
