#pragma once

#include "engine/assets/AssetCatalog.h"

#include <string>

namespace Cindervault::Libraries
{

// Loads a library's picture; a picture that cannot load throws AssetLoadError.
Engine::Sprite LoadLibrarySprite(Engine::AssetCatalog& catalog, const std::string& catalogKey);

} // namespace Cindervault::Libraries
