#include "platform/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

std::string InstanceLock::LockFilePath()
{
    return Paths::DataFile(".TY.lock");
}

InstanceLock::~InstanceLock()
{
    Release();
}

InstanceLock::Result InstanceLock::TryAcquire(const std::string& path)
{
    Release();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const bool denied = errno == EACCES || errno == EPERM;
        struct stat status;
        return denied && lstat(path.c_str(), &status) == 0 ? Result::Refused : Result::Unavailable;
    }
    // flock rather than fcntl locks: it belongs to this open file, so even a second attempt from the same process
    // is refused, and it is dropped with the last descriptor when the process ends.
    int status;
    do
        status = flock(fd, LOCK_EX | LOCK_NB);
    while (status != 0 && errno == EINTR);
    if (status != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? Result::HeldByAnother : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

void InstanceLock::Release()
{
    if (fd_ < 0)
        return;
    // The file stays: removing it would let a starting instance lock a file that no longer has a name.
    close(fd_);
    fd_ = -1;
}
