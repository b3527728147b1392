#pragma once

#include <stdexcept>
#include <string>

namespace Cindervault::Libraries
{

// A library entry whose asset cannot be loaded (file gone or damaged). It ends the flow that awaited the
// asset; a missing entry, by contrast, is only logged.
class AssetLoadError : public std::runtime_error
{
public:
    explicit AssetLoadError(const std::string& key)
        : std::runtime_error("Asset '" + key + "' cannot be loaded")
    {
    }
};

} // namespace Cindervault::Libraries
