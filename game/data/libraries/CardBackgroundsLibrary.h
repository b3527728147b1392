/*
 * Looks up card back pictures through a key map copied from the libraries data and loads them from
 * the shared catalog.
 */
#pragma once

#include "engine/async/Task.h"
#include "game/data/libraries/LibrariesData.h"

#include <optional>
#include <string>

namespace Cindervault::Libraries
{

// Card backs by a room's card_back_key.
class CardBackgroundsLibrary
{
public:
    static constexpr std::string_view Name = "CardBackgroundsLibrary";

    CardBackgroundsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    // Absent for an unknown key; throws AssetLoadError when the picture cannot load.
    Engine::Task<std::optional<Engine::Sprite>> GetCardBackById(std::string key);

    const AssetKeyMap& CardBackgrounds() const { return _cardBackgrounds; }

private:
    Engine::AssetCatalog& _catalog;
    AssetKeyMap _cardBackgrounds;
};

} // namespace Cindervault::Libraries
