/*
 * Maps a card type to the catalog key of its template by the type's enum name, without fetching
 * the template; GetCard does that with the key returned here.
 */
#include "game/data/libraries/CardsLibrary.h"

#include "engine/core/Log.h"

namespace Cindervault::Libraries
{

CardsLibrary::CardsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _catalog(catalog), _cardPrefabs(data.Map(Name, "_cardPrefabs", AssetKind::Template))
{
}

std::optional<std::string> CardsLibrary::FindCardKey(GlobalEnums::CardType cardType) const
{
    const auto keys = _cardPrefabs.Resolve(_catalog, GlobalEnums::ToString(cardType));
    if (keys.empty())
    {
        Engine::Log::Error("No appropriate card prefab with type {}", GlobalEnums::ToString(cardType));
        return std::nullopt;
    }
    // Only the first of several keys is used.
    return keys.front();
}

} // namespace Cindervault::Libraries
