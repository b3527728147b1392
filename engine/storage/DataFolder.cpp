/*
 * Reads, replaces, deletes and sets aside files below one root folder. Each path a caller gives
 * goes through FullPath, which checks it and joins it to the root; the methods that change
 * something also refuse the root itself. Writes go to a temporary file whose name carries the
 * process id, and the constructor reads that id back to clear what dead processes left. The
 * methods share no state but the root and a counter for temporary names.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine
{
namespace
{

namespace fs = std::filesystem;

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// Relative path inside the folder, or none for a path that could leave it.
std::optional<fs::path> Relative(std::string_view path)
{
    // The C calls used later (open, link, unlink) stop at a NUL, so they would act on a shorter
    // path than the one checked here.
    if (path.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Joining an absolute path to the root would discard the root. "/a/b.save" becomes "a/b.save",
    // and "/" becomes the empty path, which means the root.
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    fs::path relative(path);
    // This must come before the normalising, which would fold "a/../b" into "b" and hide the "..".
    // Such a path is refused even though it would end inside the folder.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return relative.lexically_normal();
}

// The empty path and "." both name the root. FullPath returns _root unchanged for them, because
// joining either one would give a path that no longer compares equal to _root, and the refusals in
// the changing methods rest on that comparison.
bool IsRoot(const fs::path& relative)
{
    return relative.empty() || relative == ".";
}

// Owns one descriptor and closes it on every way out of the scope. A negative value means there is
// none, after a failed open or after Close.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closing can report a deferred write error, so it is checked rather than left to the destructor.
    bool Close()
    {
        // Forgotten before closing, so the destructor cannot close the same number again when it
        // may already belong to another file.
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// A write may take fewer bytes than asked, so the loop goes on from where the last one stopped: if
// 6 of 10 bytes were taken, the next call offers 4 from offset 6. An interrupted call is repeated.
// On failure errno is left for the caller to report; empty input succeeds without a call.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// The name AtomicReplace gives its temporary file: the target's name, ".tmp-", the writing process's id, "-"
// and a counter.
std::string TemporaryFileName(const fs::path& target, unsigned number)
{
    return target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(number);
}

// The id of the process whose write made this temporary file, or none when the name is not of that form.
std::optional<pid_t> TemporaryFileOwner(std::string_view name)
{
    // The last marker counts, since the target's own name may contain one. In "a.save.tmp-812-3"
    // the marker is at 6, the rest is "812-3" and the owner is 812.
    auto marker = name.rfind(".tmp-");
    if (marker == std::string_view::npos || marker == 0)
        return std::nullopt;
    std::string_view rest = name.substr(marker + 5);
    auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
        return std::nullopt;
    // Ten digits are enough for any 32-bit id or counter, and they keep stoll below from
    // overflowing and throwing.
    auto digits = [](std::string_view text)
    { return text.size() <= 10 && text.find_first_not_of("0123456789") == std::string_view::npos; };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    long long pid = std::stoll(std::string(rest.substr(0, dash)));
    // kill takes 0 to mean the caller's whole process group, so 0 must not pass as an owner.
    if (pid <= 0 || pid > INT32_MAX)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A write of this process may be running on a worker; another live process may be writing too.
bool ProcessIsAlive(pid_t pid)
{
    // Signal 0 delivers nothing and only tests whether the process can be signalled. Only ESRCH
    // proves it is gone; a refusal for lack of rights means it exists, so its file is kept.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

fs::path DataFolder::DefaultRoot(const std::string& organisation, const std::string& application)
{
    // SDL allocates the text, so it is copied into the path and then released with SDL_free.
    if (char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str()))
    {
        fs::path root(path);
        SDL_free(path);
        return root;
    }
    std::error_code error;
    fs::path fallback = fs::current_path(error) / (application + "Data");
    Log::Error("No per-user data folder ({}); using {}", SDL_GetError(), fallback.string());
    return fallback;
}

// A failure here leaves the object usable: AtomicReplace tries to create the folders again on each
// write.
DataFolder::DataFolder(fs::path root) : _root(std::move(root))
{
    std::error_code error;
    fs::create_directories(_root, error);
    if (error)
        Log::Error("Could not create the data folder {}: {}", _root.string(), error.message());
    else
        RemoveAbandonedTemporaryFiles();
}

void DataFolder::RemoveAbandonedTemporaryFiles() const
{
    std::error_code error;
    std::size_t removed = 0;
    auto options = fs::directory_options::skip_permission_denied;
    // The error_code forms keep the walk from throwing. An error while stepping ends the sweep,
    // and what was removed so far is still counted.
    for (fs::recursive_directory_iterator it(_root, options, error), end; !error && it != end;
         it.increment(error))
    {
        // is_regular_file follows symbolic links, so links are ruled out by a check of their own.
        if (!it->is_regular_file(error) || it->is_symlink(error))
            continue;
        auto owner = TemporaryFileOwner(it->path().filename().string());
        if (!owner || ProcessIsAlive(*owner))
            continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            ++removed;
    }
    if (removed)
        Log::Info("Removed {} temporary files that interrupted writes left in {}", removed, _root.string());
}

std::optional<fs::path> DataFolder::FullPath(std::string_view path) const
{
    auto relative = Relative(path);
    if (!relative)
        return std::nullopt;
    return IsRoot(*relative) ? _root : _root / *relative;
}

bool DataFolder::FileExists(std::string_view path) const
{
    auto full = FullPath(path);
    std::error_code error;
    return full && fs::is_regular_file(*full, error);
}

bool DataFolder::FolderExists(std::string_view path) const
{
    auto full = FullPath(path);
    std::error_code error;
    return full && fs::is_directory(*full, error);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadFile(std::string_view path) const
{
    auto full = FullPath(path);
    if (!full)
    {
        Log::Error("Refused to read {}: outside the data folder", path);
        return std::nullopt;
    }
    std::error_code error;
    if (!fs::exists(*full, error))
        return std::nullopt;
    if (!fs::is_regular_file(*full, error))
    {
        Log::Error("Could not read {}: not a file", full->string());
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in)
    {
        // The size comes from seeking to the end. An empty file skips the read and gives an empty
        // vector, which differs from none. If the file shrinks before the read, the stream fails
        // and no partial content is returned.
        in.seekg(0, std::ios::end);
        const auto size = in.tellg();
        in.seekg(0, std::ios::beg);
        if (size > 0)
        {
            bytes.resize(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(bytes.data()), size);
        }
    }
    if (!in)
    {
        Log::Error("Could not read {}: {}", full->string(), ErrnoText(errno));
        return std::nullopt;
    }
    return bytes;
}

bool DataFolder::DeleteFile(std::string_view path) const
{
    auto full = FullPath(path);
    // FullPath gives the root for "" and "/", so it has to be refused here.
    if (!full || full == _root)
    {
        Log::Error("Refused to delete {}: not a file in the data folder", path);
        return false;
    }
    std::error_code error;
    // The entry itself is examined, not what a link points to, so even a dangling link can be
    // deleted. Folders are turned away because fs::remove would delete an empty one.
    const auto status = fs::symlink_status(*full, error);
    if (!fs::exists(status) || fs::is_directory(status))
        return false;
    // remove returns false without an error when the file vanished after the check above; that is
    // not logged.
    if (!fs::remove(*full, error) || error)
    {
        if (error)
            Log::Error("Could not delete {}: {}", full->string(), error.message());
        return false;
    }
    return true;
}

bool DataFolder::DeleteFolder(std::string_view path) const
{
    auto full = FullPath(path);
    if (!full || full == _root)
    {
        Log::Error("Refused to delete folder {}: not a folder inside the data folder", path);
        return false;
    }
    std::error_code error;
    // A symbolic link to a folder is not a directory by this test, so it is left alone.
    if (!fs::is_directory(fs::symlink_status(*full, error)))
        return false;
    fs::remove_all(*full, error);
    if (error)
    {
        Log::Error("Could not delete folder {}: {}", full->string(), error.message());
        return false;
    }
    return true;
}

bool DataFolder::AtomicReplace(std::string_view path, std::string_view text) const
{
    return AtomicReplace(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataFolder::AtomicReplace(std::string_view path, std::span<const std::uint8_t> bytes) const
{
    auto full = FullPath(path);
    if (!full || full == _root)
    {
        Log::Error("Refused to write {}: not a file in the data folder", path);
        return false;
    }
    const fs::path folder = full->parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
    {
        Log::Error("Could not write {}: cannot create its folder: {}", full->string(), error.message());
        return false;
    }

    static std::atomic<unsigned> counter{0};
    // The file sits in the target's folder because rename cannot cross file systems. The process
    // id keeps processes apart and the atomic counter keeps threads apart: the first write by
    // process 812, to "a.save", uses "a.save.tmp-812-0".
    const fs::path temp = folder / TemporaryFileName(*full, counter++);
    // The error number is a parameter so that errno is read at the call, before logging or unlink
    // can change it.
    auto fail = [&](const char* step, int errorNumber)
    {
        Log::Error("Could not write {}: {} failed: {}", full->string(), step, ErrnoText(errorNumber));
        ::unlink(temp.c_str());
        return false;
    };

    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file.Get() < 0)
    {
        // Not ours to remove: with O_EXCL a name already there belongs to someone else.
        Log::Error("Could not write {}: create failed: {}", full->string(), ErrnoText(errno));
        return false;
    }
    if (!WriteAll(file.Get(), bytes))
        return fail("write", errno);
    // The content must reach the disk before the rename. Otherwise a power cut could leave the
    // target's name on a file whose bytes were never stored.
    if (::fsync(file.Get()) != 0)
        return fail("flush", errno);
    if (!file.Close())
        return fail("close", errno);
    if (::rename(temp.c_str(), full->c_str()) != 0)
        return fail("rename", errno);

    // The rename itself lives in the folder's entry table; without this a power cut could undo it.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The target is already replaced at this point, so a failed folder flush only warns and the
    // call still returns true.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0)
        Log::Warning("Wrote {} but could not flush its folder: {}", full->string(), ErrnoText(errno));
    return true;
}

std::optional<std::string> DataFolder::MoveAside(std::string_view path, std::string_view tag) const
{
    auto full = FullPath(path);
    if (!full || full == _root)
    {
        Log::Error("Refused to move {} aside: not an entry in the data folder", path);
        return std::nullopt;
    }
    std::error_code error;
    // The entry itself is examined, so a dangling link also counts as something to move. The
    // result also picks the way of moving in the loop.
    const auto status = fs::symlink_status(*full, error);
    if (!fs::exists(status))
        return std::nullopt;
    constexpr int MaxCopies = 1000;
    for (int number = 1; number <= MaxCopies; ++number)
    {
        // For the path "a.save" and the tag "old" this tries "a.save.old-1", then "a.save.old-2".
        // It is built from the path as given, so the caller can pass the result back to these
        // methods.
        std::string aside = std::string(path) + "." + std::string(tag) + "-" + std::to_string(number);
        const fs::path target = *FullPath(aside);
        if (fs::is_regular_file(status))
        {
            // A hard link fails rather than replace a name already there, so nothing is lost to a race.
            if (::link(full->c_str(), target.c_str()) == 0)
            {
                ::unlink(full->c_str());
                return aside;
            }
            // Any other failure, such as a file system without hard links, falls through to the
            // check and rename below. Folders take that way from the start, as they cannot be hard
            // linked.
            if (errno == EEXIST)
                continue;
        }
        // rename would replace a file already there, so a taken name moves on to the next number.
        if (fs::exists(fs::symlink_status(target, error)))
            continue;
        if (::rename(full->c_str(), target.c_str()) == 0)
            return aside;
        Log::Error("Could not move {} aside to {}: {}", full->string(), target.string(), ErrnoText(errno));
        return std::nullopt;
    }
    Log::Error("Could not move {} aside: {} copies are there already", full->string(), MaxCopies);
    return std::nullopt;
}

} // namespace Engine
