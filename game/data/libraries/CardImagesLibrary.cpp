/*
 * Serves a card picture in two steps, first image key to catalog keys through the "_cardImages"
 * map, then the first of those to a sprite.
 */
#include "game/data/libraries/CardImagesLibrary.h"

#include "engine/core/Log.h"
#include "game/data/libraries/LibrarySprites.h"

namespace Cindervault::Libraries
{

// The library name picks which part of the data fills the map, so each derived class passes its
// own.
CardImagesLibrary::CardImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data,
                                     std::string_view libraryName)
    : _catalog(catalog), _libraryName(libraryName),
      _cardImages(data.Map(libraryName, "_cardImages", AssetKind::Sprite))
{
}

Engine::Task<std::optional<Engine::Sprite>> CardImagesLibrary::GetCardImageById(std::string key)
{
    const auto keys = _cardImages.Resolve(_catalog, key);
    if (keys.empty())
    {
        Engine::Log::Error("No appropriate card image with key " + key);
        co_return std::nullopt;
    }
    co_return LoadLibrarySprite(_catalog, keys.front());
}

} // namespace Cindervault::Libraries
