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
        std::string pattern = (std::filesystem::temp_directory_path() / "lockXXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        path_ = folder_ + "/.TY.lock";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string folder_;
    std::string path_;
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
    const ssize_t got = read(ready[0], &acquired, 1);
    close(ready[0]);
    InstanceLock mine;
    const InstanceLock::Result whileHeld = mine.TryAcquire(path_);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(acquired, 'y');
    EXPECT_EQ(whileHeld, InstanceLock::Result::HeldByAnother);
    EXPECT_EQ(mine.TryAcquire(path_), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ExistingLockFileIsLeftAsItWas)
{
    std::ofstream(path_) << "left by an earlier run";
    InstanceLock lock;
    ASSERT_EQ(lock.TryAcquire(path_), InstanceLock::Result::Acquired);
    std::ifstream in(path_);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "left by an earlier run");
}

TEST_F(InstanceLockTest, FolderWithoutLockFileIsUnavailableNotRefused)
{
    InstanceLock lock;
    EXPECT_EQ(lock.TryAcquire(folder_ + "/missing/.TY.lock"), InstanceLock::Result::Unavailable);
}
} // namespace
