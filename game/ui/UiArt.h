#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace Engine
{
class AssetCatalog;
class Image;
} // namespace Engine

namespace Cindervault::UI
{

// Puts catalog art on images built in code, with a plain colour standing in while a key has no art yet.
class UiArt
{
public:
    // Sliced when the sprite has a border. A missing key is not an error here: the colour is the look.
    static void Apply(Engine::Image& image, Engine::AssetCatalog* catalog, const std::string& key,
                      Engine::Color fallback);
};

} // namespace Cindervault::UI
