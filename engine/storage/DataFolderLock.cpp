/*
 * Takes an exclusive lock on a file in the data folder without waiting, and records the outcome as
 * the status. After success the constructor writes its process id into the file; when another
 * process has the lock, it reads the id found there.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace Engine
{

namespace
{

// Parsing stops at the first character that is not a digit, so "812\n" gives 812. An empty or
// unreadable file gives 0.
long ReadProcessId(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof(text) - 1, 0);
    long pid = 0;
    if (n > 0)
        std::from_chars(text, text + n, pid);
    return pid;
}

} // namespace

DataFolderLock::DataFolderLock(const DataFolder& folder) : _file(folder.Root() / FileName)
{
    // O_CLOEXEC matters here: an flock lasts until the last copy of its descriptor is closed, so a
    // child program that inherited it would keep the folder locked.
    _fd = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left by a copy with other rights can still be locked for reading.
    if (_fd < 0)
        _fd = ::open(_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0)
    {
        Log::Warning("Could not open the lock file {}: {}; another copy of the program would not be noticed",
                     _file.string(), std::strerror(errno));
        return;
    }
    int result;
    do
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0)
    {
        // Saved at once, because later calls may change errno.
        const int error = errno;
        if (error == EWOULDBLOCK)
        {
            _status = Status::HeldElsewhere;
            _holder = ReadProcessId(_fd);
        }
        else
            Log::Warning("Could not lock {}: {}; another copy of the program would not be noticed",
                         _file.string(), std::strerror(error));
        ::close(_fd);
        _fd = -1;
        return;
    }
    _status = Status::Held;
    // Only for the message the next copy shows; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, as writing "812\n" over "12345\n" would leave "812\n5\n". On a descriptor
    // opened for reading only, the truncation fails and no id is written, but the lock still
    // stands.
    if (::ftruncate(_fd, 0) == 0) [[maybe_unused]]
        const ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
}

DataFolderLock::~DataFolderLock()
{
    Release();
}

// A repeated call does nothing, so the destructor may follow an explicit release.
void DataFolderLock::Release()
{
    if (_fd < 0)
        return;
    ::close(_fd);
    _fd = -1;
}

} // namespace Engine
