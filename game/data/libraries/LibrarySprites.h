#pragma once

#include "engine/assets/AssetCatalog.h"

#include <string>

namespace Cindervault::Libraries
{

// Loads a library's picture; a picture that cannot load throws AssetLoadError.
Engine::Sprite LoadLibrarySprite(Engine::AssetCatalog& catalog, const std::string& catalogKey);
// The same, decoded on the worker pool.
Engine::Task<Engine::Sprite> LoadLibrarySpriteAsync(Engine::AssetCatalog& catalog, std::string catalogKey);

} // namespace Cindervault::Libraries
