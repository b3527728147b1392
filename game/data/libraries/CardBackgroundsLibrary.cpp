/*
 * Resolves a card back key through the "_cardBackgrounds" map and loads the first match, logging
 * an unknown key and returning nothing for it.
 */
#include "game/data/libraries/CardBackgroundsLibrary.h"

#include "engine/core/Log.h"
#include "game/data/libraries/LibrarySprites.h"

namespace Cindervault::Libraries
{

CardBackgroundsLibrary::CardBackgroundsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _catalog(catalog), _cardBackgrounds(data.Map(Name, "_cardBackgrounds", AssetKind::Sprite))
{
}

// The key is taken by value so that the coroutine frame owns it.
Engine::Task<std::optional<Engine::Sprite>> CardBackgroundsLibrary::GetCardBackById(std::string key)
{
    const auto keys = _cardBackgrounds.Resolve(_catalog, key);
    if (keys.empty())
    {
        Engine::Log::Error("No appropriate card background with key " + key);
        co_return std::nullopt;
    }
    co_return LoadLibrarySprite(_catalog, keys.front());
}

} // namespace Cindervault::Libraries
