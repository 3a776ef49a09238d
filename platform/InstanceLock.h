#pragma once
// One program per data folder. Two instances in the same folder would overwrite each other's records, so each
// holds a lock on a file in its data folder for as long as it runs. The lock belongs to the open file: the system
// releases it when the process ends, however it ends, so a killed instance never blocks the next start.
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

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock on the file at `path` without waiting. An existing lock file is opened, never changed.
    Result TryAcquire(const std::string& path);
    void Release();

private:
    int fd_ = -1;
};
