#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The game's persistent folder. Paths are relative to it; a leading "/" (as in "/PlayerData.save") still
// means "in this folder", and a path with a ".." part is refused, so nothing outside the folder can be read,
// written or deleted through here. Failures are logged and reported by the return value, never thrown.
class DataFolder
{
public:
    // The per-user folder the platform gives an application (SDL_GetPrefPath).
    static std::filesystem::path DefaultRoot(const std::string& organisation, const std::string& application);

    // The folder (DefaultRoot, or `--data-dir`), created when missing. Temporary files that writes of a
    // process no longer running left behind (it was killed mid-write) are removed, with one log line.
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    // The full path of a relative one; none when the path is refused.
    std::optional<std::filesystem::path> FullPath(std::string_view path) const;

    bool FileExists(std::string_view path) const;
    bool FolderExists(std::string_view path) const;

    // None when the file is missing (quietly) or unreadable (logged).
    std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path) const;

    // True when a file was there and is gone.
    bool DeleteFile(std::string_view path) const;
    // Removes the folder and everything in it; true when it was there and is gone. The root itself is
    // refused.
    bool DeleteFolder(std::string_view path) const;

    // Writes the bytes to a new file beside the target, flushes it to the disk and renames it over the
    // target, so a crash or a failed write leaves either the old file or the new one, whole. Creates missing
    // parent folders. False, with a logged error and the old file untouched, when anything fails.
    bool AtomicReplace(std::string_view path, std::span<const std::uint8_t> bytes) const;
    bool AtomicReplace(std::string_view path, std::string_view text) const;

    // Moves whatever is at the path (a file, or a folder in a file's place) to "<path>.<tag>-<n>" with the
    // first free n, never over something already there, so that what the program writes next cannot
    // replace it. The new path (relative, as given), or none when nothing was there or it could not be
    // moved (logged).
    std::optional<std::string> MoveAside(std::string_view path, std::string_view tag) const;

private:
    void RemoveAbandonedTemporaryFiles() const;

    std::filesystem::path _root;
};

} // namespace Engine
