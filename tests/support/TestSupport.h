#pragma once

#include <filesystem>
#include <string>

namespace TestSupport
{

// The repository's root (where assets/ lives).
std::filesystem::path SourceDir();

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

} // namespace TestSupport
