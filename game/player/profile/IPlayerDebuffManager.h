#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::GameLogic::Player
{

// What the profile reads of the player's debuffs for the derived attack and defence.
class IPlayerDebuffManager
{
public:
    virtual ~IPlayerDebuffManager() = default;
    virtual bool HasDebuff(GlobalEnums::DebuffType debuffType) const = 0;
    // "0" for a debuff that is not active.
    virtual std::string GetDebuffValue(GlobalEnums::DebuffType debuffType) const = 0;
};

} // namespace Cindervault::GameLogic::Player
