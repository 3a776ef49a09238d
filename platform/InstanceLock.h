#pragma once
// One program per data folder on a computer. Two instances in the same folder would overwrite each other's
// records, so each holds two locks for as long as it runs: one on a file in the user's runtime folder named after
// the data folder's real path, and one on the hidden lock file in the data folder. A sync tool may replace or
// delete the lock file in the data folder under a running instance (the lock then stays with a file that no longer
// has the name), but it never touches the runtime folder, so a second instance is still refused. A lock belongs to
// its open file: the system releases it when the process ends, however it ends, so a killed instance never blocks
// the next start. An instance on another computer that shares the folder is no fault: the saves merge.
#include <string>

class InstanceLock
{
public:
    enum class Result
    {
        Acquired,      // this instance owns the folder
        HeldByAnother, // another running instance owns it
        Unavailable,   // no lock file can be made (e.g. a read-only folder); nothing to guard against
        Refused        // a lock file exists that this user may not open: another user's instance may own it
    };

    // The lock file in the data folder.
    static std::string LockFilePath();
    // The lock file in the runtime folder ($XDG_RUNTIME_DIR, else a private folder in /tmp) for the data folder
    // that holds `lockFile`; empty when that folder does not exist.
    static std::string RuntimeLockPath(const std::string& lockFile);

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes both locks for the folder of the lock file at `path` without waiting. An existing lock file is opened,
    // never changed.
    Result TryAcquire(const std::string& path);
    void Release();

private:
    int fd_ = -1;
    int runtimeFd_ = -1;
};
