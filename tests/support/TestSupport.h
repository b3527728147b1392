#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace TestSupport
{

// The repository's root (where assets/ lives).
std::filesystem::path SourceDir();

// The shipped text of assets/<path>.json (the form a config storage asks for), or an empty text when the
// game ships no such file.
std::string ShippedAsset(const std::string& path);
// The shipped config table of that name (assets/Configs/<name>.json), or an empty text.
std::string ShippedTable(const std::string& name);

// A fresh folder under the system temp folder, removed when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string Str() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

// Caps the size any file of this process may grow to while it lives, the way a full disk stops a write
// half-way; the signal such a write raises is ignored meanwhile.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(std::uint64_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    std::uint64_t _oldSoft = 0;
    std::uint64_t _oldHard = 0;
    void (*_oldHandler)(int) = nullptr;
};

} // namespace TestSupport
