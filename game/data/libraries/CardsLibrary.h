#pragma once

#include "engine/async/Task.h"
#include "game/data/libraries/AssetLoadError.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/GlobalEnums.h"

#include <optional>
#include <string>

namespace Cindervault::Libraries
{

// The object template of each card kind. Signature is the builder's type, fixed by the card pool that
// registers and instantiates the templates.
class CardsLibrary
{
public:
    static constexpr std::string_view Name = "CardsLibrary";

    CardsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    // The template's key in the catalog; absent (and logged) when the map lacks the kind.
    std::optional<std::string> FindCardKey(GlobalEnums::CardType cardType) const;

    // Null when the map lacks the kind; throws AssetLoadError when the template was registered with
    // another builder type.
    template <typename Signature>
    Engine::Task<const Engine::AssetCatalog::Builder<Signature>*> GetCard(GlobalEnums::CardType cardType)
    {
        const auto key = FindCardKey(cardType);
        if (!key)
            co_return nullptr;
        const auto* builder = _catalog.GetTemplate<Signature>(*key);
        if (!builder)
            throw AssetLoadError(*key);
        co_return builder;
    }

    const AssetKeyMap& CardPrefabs() const { return _cardPrefabs; }

private:
    Engine::AssetCatalog& _catalog;
    AssetKeyMap _cardPrefabs;
};

} // namespace Cindervault::Libraries
