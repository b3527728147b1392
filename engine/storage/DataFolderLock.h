#pragma once

#include <filesystem>
#include <string>

namespace Engine
{

class DataFolder;

// Keeps a second copy of the program off a data folder that one copy is using, so two writers never race
// on the same files: an exclusive lock on a file in the folder. The operating system drops the lock when
// the process ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock
{
public:
    static constexpr const char* FileName = "instance.lock";

    enum class Status
    {
        Held,
        // Another process holds the folder.
        HeldElsewhere,
        // No lock could be taken at all (a folder that cannot be written, a file system without locks);
        // logged. Such a folder cannot be written by two copies either, so the program goes on.
        Unavailable
    };

    explicit DataFolderLock(const DataFolder& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status GetStatus() const { return _status; }
    // The process id the holder wrote into the lock file, when another process holds it; 0 when unknown.
    long HolderProcessId() const { return _holder; }
    const std::filesystem::path& File() const { return _file; }

    void Release();

private:
    std::filesystem::path _file;
    int _fd = -1;
    Status _status = Status::Unavailable;
    long _holder = 0;
};

} // namespace Engine
