/*
 * Loads sprites from the catalog and turns an invalid one into an AssetLoadError naming its key,
 * so callers of either function receive only valid sprites.
 */
#include "game/data/libraries/LibrarySprites.h"

#include "game/data/libraries/AssetLoadError.h"

namespace Cindervault::Libraries
{

namespace
{
Engine::Sprite ValidOrThrow(Engine::Sprite sprite, const std::string& catalogKey)
{
    if (!sprite.IsValid())
        throw AssetLoadError(catalogKey);
    return sprite;
}
} // namespace

Engine::Sprite LoadLibrarySprite(Engine::AssetCatalog& catalog, const std::string& catalogKey)
{
    return ValidOrThrow(catalog.GetSprite(catalogKey), catalogKey);
}

// The key is taken by value because it is still needed after the await.
Engine::Task<Engine::Sprite> LoadLibrarySpriteAsync(Engine::AssetCatalog& catalog, std::string catalogKey)
{
    auto load = catalog.GetSpriteAsync(catalogKey);
    Engine::Sprite sprite = co_await load;
    co_return ValidOrThrow(std::move(sprite), catalogKey);
}

} // namespace Cindervault::Libraries
