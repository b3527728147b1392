/*
 * Carries the score range to the ultimate text effect, which reads it by casting the interface
 * pointer it is given; a default made object means Low.
 */
#pragma once

#include "game/battle/effects/IEffectParameters.h"
#include "game/battle/effects/UltimateValueRangeType.h"

namespace Cindervault::GameLogic::Effects
{

// The rating an ultimate mini-game's score earned.
class EffectUltimateTextParameters final : public IEffectParameters
{
public:
    EffectUltimateTextParameters() = default;
    explicit EffectUltimateTextParameters(UltimateValueRangeType valueRangeType)
        : ValueRangeType(valueRangeType)
    {
    }

    UltimateValueRangeType ValueRangeType = UltimateValueRangeType::Low;
};

} // namespace Cindervault::GameLogic::Effects
