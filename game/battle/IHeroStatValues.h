#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic
{

// The value of one of the hero's stats at its current level.
class IHeroStatValues
{
public:
    virtual ~IHeroStatValues() = default;
    virtual float GetStatFloatValue(GlobalEnums::PlayerStatType statType) const = 0;
};

} // namespace Cindervault::GameLogic
