/*
 * Checks that one DataFolderLock at a time can hold a data folder, within a process and between
 * processes. For the second part a forked child locks the same file directly with flock, reports
 * through a pipe and is then killed, which shows that the lock ends with its process.
 */
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace Engine;

namespace
{

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockDiesWithItsProcess)
{
    TestSupport::TempDir dir;
    DataFolder folder(dir.Path());
    {
        DataFolderLock first(folder);
        EXPECT_EQ(first.GetStatus(), DataFolderLock::Status::Held);
        DataFolderLock second(folder);
        EXPECT_EQ(second.GetStatus(), DataFolderLock::Status::HeldElsewhere);
        EXPECT_EQ(second.HolderProcessId(), ::getpid());
    }
    EXPECT_EQ(DataFolderLock(folder).GetStatus(), DataFolderLock::Status::Held) << "released with its holder";

    // Another process takes the lock and is killed without any chance to release it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it never goes on into the parent's checks or runs the
    // test program's exit handlers.
    if (child == 0)
    {
        const std::string file = (dir.Path() / DataFolderLock::FileName).string();
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Waits for the byte the child writes only after flock has succeeded; without it the next
    // check could run before the lock is taken.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(DataFolderLock(folder).GetStatus(), DataFolderLock::Status::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(DataFolderLock(folder).GetStatus(), DataFolderLock::Status::Held);
}

} // namespace
