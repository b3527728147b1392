#pragma once

#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace TestSupport
{

// The shipped assets, linked entry by entry into a folder of their own, without the entries named (paths
// relative to the assets folder): a player's install with files gone, or with a file of the test's own
// written where a left one was.
inline void LinkAssetsWithout(const std::filesystem::path& target,
                              const std::set<std::filesystem::path>& left,
                              const std::filesystem::path& from = {})
{
    namespace fs = std::filesystem;
    const fs::path source = SourceDir() / "assets" / from;
    fs::create_directories(target / from);
    for (const auto& entry : fs::directory_iterator(source))
    {
        const fs::path relative = from / entry.path().filename();
        if (left.contains(relative))
            continue;
        const bool holdsALeftOne = std::any_of(
            left.begin(), left.end(),
            [&](const fs::path& gone) { return gone.string().starts_with(relative.string() + "/"); });
        if (holdsALeftOne)
            LinkAssetsWithout(target, left, relative);
        else
            fs::create_symlink(entry.path(), target / relative);
    }
}

} // namespace TestSupport
