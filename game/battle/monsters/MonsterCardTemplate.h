#pragma once

#include "game/battle/monsters/MonsterSceneValues.h"

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::GameLogic
{

// The monster and boss cards' look on top of the shared card view: health bar and text, attack and defence,
// the next move with its turns and info button, the debuff icons and the escape button with its ad mark.
class MonsterCardTemplate
{
public:
    // One for each kind of monster debuff: a kind is never on a monster twice.
    static constexpr int DebuffIconsCount = 8;

    // Registers both kinds' templates under their card template keys.
    static void Register(Engine::AssetCatalog& catalog, const MonsterSceneValues& values);

    static Engine::GameObject& BuildMonster(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                            const MonsterSceneValues& values);
    static Engine::GameObject& BuildBoss(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                         const MonsterSceneValues& values);
};

} // namespace Cindervault::GameLogic
