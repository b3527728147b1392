#pragma once

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::GameLogic::Cards
{

// The looks of the battle cards on top of the shared card view: the battle card's costs, chance, kind badge
// and consumable mark.
class BattleCardTemplates
{
public:
    // Registers every kind built here under its card template key.
    static void Register(Engine::AssetCatalog& catalog);

    static Engine::GameObject& BuildMemory(Engine::GameObject& parent, Engine::AssetCatalog* catalog);
};

} // namespace Cindervault::GameLogic::Cards
