#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "game/battle/roomcards/RoomCardsSceneValues.h"

namespace Cindervault::GameLogic::Cards
{

// The templates of the cards the player taps rather than plays: chest, resource, junk, ad and character.
class RoomCardTemplates
{
public:
    static Engine::GameObject& BuildChest(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                          const RoomCardsSceneValues& values);
    static Engine::GameObject& BuildResource(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                             const RoomCardsSceneValues& values);
    static Engine::GameObject& BuildJunk(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
    static Engine::GameObject& BuildAd(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                       const RoomCardsSceneValues& values);
    static Engine::GameObject& BuildNpc(Engine::GameObject& parent, Engine::AssetCatalog* catalog);

    // Registers the five under their card kinds' template keys.
    static void Register(Engine::AssetCatalog& catalog, const RoomCardsSceneValues& values);
};

} // namespace Cindervault::GameLogic::Cards
