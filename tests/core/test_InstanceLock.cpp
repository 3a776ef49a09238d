/*
 * Checks InstanceLock, which refuses a second running instance for the same folder: TryAcquire on
 * a lock-file path returns Acquired, HeldByAnother, or Unavailable when the folder is missing.
 * Each test gets a fresh temporary folder and its own XDG_RUNTIME_DIR, which TearDown restores or
 * unsets before it deletes the folder. The cases cover a release, a holder that is killed, a lock
 * file that already exists, a lock file replaced or deleted by a sync tool, and a folder that is
 * missing.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/InstanceLock.h"

namespace {
class InstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the X's in place, so it needs the writable buffer that data() gives.
        std::string pattern = (std::filesystem::temp_directory_path() / "lockXXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        path_ = folder_ + "/.TY.lock";
        // A runtime folder of the test's own.
        std::filesystem::create_directory(folder_ + "/runtime");
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // Kept apart from savedRuntime_ so TearDown can tell an unset variable from an empty one.
        hadRuntime_ = runtime != nullptr;
        if (runtime)
            savedRuntime_ = runtime;
        setenv("XDG_RUNTIME_DIR", (folder_ + "/runtime").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadRuntime_)
            setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(folder_);
    }

    std::string folder_;
    std::string path_;
    bool hadRuntime_ = false;
    std::string savedRuntime_;
};

TEST_F(InstanceLockTest, SecondInstanceIsRefusedUntilTheFirstReleases)
{
    InstanceLock first;
    InstanceLock second;
    ASSERT_EQ(first.TryAcquire(path_), InstanceLock::Result::Acquired);
    EXPECT_EQ(second.TryAcquire(path_), InstanceLock::Result::HeldByAnother);
    first.Release();
    EXPECT_EQ(second.TryAcquire(path_), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, LockOfAKilledProcessDoesNotBlock)
{
    // The child says over a pipe whether it holds the lock; a child that dies early closes the pipe, which ends
    // the parent's read as well.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child runs this branch; _exit skips the test framework's exit handlers in the
    // forked copy.
    if (child == 0) {
        close(ready[0]);
        InstanceLock lock;
        const char acquired = lock.TryAcquire(path_) == InstanceLock::Result::Acquired ? 'y' : 'n';
        if (write(ready[1], &acquired, 1) != 1)
            _exit(1);
        pause(); // killed while holding the lock
        _exit(0);
    }
    close(ready[1]);
    char acquired = 0;
    // Returns 0 instead of blocking when the child dies before it writes, since the child's end is
    // the only write end still open.
    const ssize_t got = read(ready[0], &acquired, 1);
    close(ready[0]);
    InstanceLock mine;
    // Taken before the kill, while the child still holds the lock; the ASSERTs come only after
    // waitpid, so an early return cannot leave a paused child behind.
    const InstanceLock::Result whileHeld = mine.TryAcquire(path_);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(acquired, 'y');
    EXPECT_EQ(whileHeld, InstanceLock::Result::HeldByAnother);
    // The lock held by the killed process no longer blocks anyone.
    EXPECT_EQ(mine.TryAcquire(path_), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ExistingLockFileIsLeftAsItWas)
{
    std::ofstream(path_) << "left by an earlier run";
    InstanceLock lock;
    // Taking the lock must not empty or rewrite a lock file that already exists.
    ASSERT_EQ(lock.TryAcquire(path_), InstanceLock::Result::Acquired);
    std::ifstream in(path_);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "left by an earlier run");
}

// A sync tool renames the other computer's lock file over this one, or deletes it, while an instance runs.
TEST_F(InstanceLockTest, LockFileReplacedOrDeletedUnderARunningInstanceStillRefusesASecond)
{
    InstanceLock first;
    ASSERT_EQ(first.TryAcquire(path_), InstanceLock::Result::Acquired);
    std::ofstream(folder_ + "/.TY.lock.tmp") << "";
    // Renaming another file over the lock file puts a new file in its place, as a sync tool would.
    std::filesystem::rename(folder_ + "/.TY.lock.tmp", path_);
    InstanceLock second;
    EXPECT_EQ(second.TryAcquire(path_), InstanceLock::Result::HeldByAnother);
    std::filesystem::remove(path_);
    EXPECT_EQ(second.TryAcquire(path_), InstanceLock::Result::HeldByAnother);
    // The same folder named another way is the same folder.
    EXPECT_EQ(second.TryAcquire(folder_ + "/runtime/../.TY.lock"), InstanceLock::Result::HeldByAnother);
    first.Release();
    // Once the first instance releases, the second can acquire even though the lock file was
    // replaced and then deleted.
    EXPECT_EQ(second.TryAcquire(path_), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, FolderWithoutLockFileIsUnavailableNotRefused)
{
    InstanceLock lock;
    // A missing folder is reported as Unavailable, so a caller can tell it apart from a lock held
    // by another instance.
    EXPECT_EQ(lock.TryAcquire(folder_ + "/missing/.TY.lock"), InstanceLock::Result::Unavailable);
}
} // namespace
