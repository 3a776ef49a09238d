#include "platform/InstanceLock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace {

// Takes the lock on the file at `path`; the descriptor that holds it goes to `fd`.
InstanceLock::Result LockFile(const std::string& path, int& fd)
{
    int opened = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0)
        opened = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        const bool denied = errno == EACCES || errno == EPERM;
        struct stat status;
        return denied && lstat(path.c_str(), &status) == 0 ? InstanceLock::Result::Refused
                                                           : InstanceLock::Result::Unavailable;
    }
    // flock rather than fcntl locks: it belongs to this open file, so even a second attempt from the same process
    // is refused, and it is dropped with the last descriptor when the process ends.
    int status;
    do
        status = flock(opened, LOCK_EX | LOCK_NB);
    while (status != 0 && errno == EINTR);
    if (status != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(opened);
        return held ? InstanceLock::Result::HeldByAnother : InstanceLock::Result::Unavailable;
    }
    fd = opened;
    return InstanceLock::Result::Acquired;
}

// The user's runtime folder, or a folder of this user's own in /tmp when the session has none; empty when neither
// can be had. A folder in /tmp that someone else owns is never used.
std::string RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status;
    if (runtime && *runtime && stat(runtime, &status) == 0 && S_ISDIR(status.st_mode))
        return runtime;
    const std::string own = "/tmp/tallymar-" + std::to_string(getuid());
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (lstat(own.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid())
        return {};
    return own;
}

} // namespace

std::string InstanceLock::LockFilePath()
{
    return Paths::DataFile(".TY.lock");
}

std::string InstanceLock::RuntimeLockPath(const std::string& lockFile)
{
    const std::size_t slash = lockFile.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : lockFile.substr(0, slash);
    char real[PATH_MAX];
    if (!realpath(folder.c_str(), real))
        return {};
    const std::string runtime = RuntimeFolder();
    if (runtime.empty())
        return {};
    // The folder's real path, so that every way of naming it (a link, "..", the working folder) finds one lock.
    uint64_t hash = 0xCBF29CE484222325u;
    for (const char* at = real; *at; ++at)
        hash = (hash ^ static_cast<unsigned char>(*at)) * 0x100000001B3u;
    static const char digits[] = "0123456789abcdef";
    std::string name = "tallymar-folder-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += digits[(hash >> shift) & 0xF];
    return runtime + "/" + name + ".lock";
}

InstanceLock::~InstanceLock()
{
    Release();
}

InstanceLock::Result InstanceLock::TryAcquire(const std::string& path)
{
    Release();
    const std::string runtimePath = RuntimeLockPath(path);
    if (!runtimePath.empty() && LockFile(runtimePath, runtimeFd_) == Result::HeldByAnother)
        return Result::HeldByAnother;
    const Result inFolder = LockFile(path, fd_);
    if (inFolder == Result::HeldByAnother || inFolder == Result::Refused) {
        Release();
        return inFolder;
    }
    // A folder that cannot hold a lock file (read-only) is still guarded by the lock in the runtime folder.
    return runtimeFd_ >= 0 ? Result::Acquired : inFolder;
}

void InstanceLock::Release()
{
    // The files stay: removing one would let a starting instance lock a file that no longer has a name.
    if (fd_ >= 0)
        close(fd_);
    if (runtimeFd_ >= 0)
        close(runtimeFd_);
    fd_ = runtimeFd_ = -1;
}
