#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Engine
{
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Cindervault::GameLogic::Effects
{

// The object templates of every effect type the game shows, built from the shipped effect art: the hit
// bursts with their words, the floating and ultimate texts, the death burst, and a delayed burst around
// the type's own picture (effect_<EffectType>) for the potions, spells, monster moves and battle cards.
class EffectTemplates
{
public:
    static std::string TemplateKey(GlobalEnums::EffectType type);

    // Registers a template for every type but None under its key; keys registered already are kept.
    // Returns how many it registered.
    static int Register(Engine::AssetCatalog& catalog);

    // The effect of the type under parent, with its pictures from the catalog (plain squares without one).
    static Engine::GameObject& Build(Engine::GameObject& parent, GlobalEnums::EffectType type,
                                     Engine::AssetCatalog* catalog);
};

} // namespace Cindervault::GameLogic::Effects
