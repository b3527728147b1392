#pragma once

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::GameLogic::Cards
{

// The looks of the battle cards on top of the shared card view: the battle card's costs, chance, kind badge
// and consumable mark; the potion's and the spell's value badge, turns and costs; the bonuses, hand, rarity
// and class of weapons and armour. Each of them is draggable.
class BattleCardTemplates
{
public:
    // Registers every kind built here under its card template key.
    static void Register(Engine::AssetCatalog& catalog);

    static Engine::GameObject& BuildMemory(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
    static Engine::GameObject& BuildPotion(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
    static Engine::GameObject& BuildSpell(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
    static Engine::GameObject& BuildWeapon(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
    static Engine::GameObject& BuildArmor(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
};

} // namespace Cindervault::GameLogic::Cards
