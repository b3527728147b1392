#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::GameLogic
{

// The visual effects a monster card shows, through the game's effects manager.
class IMonsterEffects
{
public:
    // A floating number moving forward: a hit in the default style, or a shield (the dodge style with the
    // "shield" icon).
    struct FloatingNumber
    {
        std::string Text;
        bool IsShield = false;
    };

    virtual ~IMonsterEffects() = default;
    virtual void ShowEffect(Engine::Vec2 worldPosition, GlobalEnums::EffectType effectType) = 0;
    virtual void ShowFloatingNumber(Engine::Vec2 worldPosition, const FloatingNumber& number) = 0;
    // Where the hero's icon sits on the top panel; none while the panel is not there.
    virtual bool TryGetPlayerIconPosition(Engine::Vec2& worldPosition) const = 0;
};

} // namespace Cindervault::GameLogic
