#include "game/data/libraries/LibrarySprites.h"

#include "game/data/libraries/AssetLoadError.h"

namespace Cindervault::Libraries
{

Engine::Sprite LoadLibrarySprite(Engine::AssetCatalog& catalog, const std::string& catalogKey)
{
    Engine::Sprite sprite = catalog.GetSprite(catalogKey);
    if (!sprite.IsValid())
        throw AssetLoadError(catalogKey);
    return sprite;
}

} // namespace Cindervault::Libraries
