#pragma once

#include "game/battle/effects/EffectBase.h"

namespace Cindervault::GameLogic::Effects
{

// A plain particle burst that starts after a delay: its particles play as the object turns on, and switch
// it off when they end.
class EffectDelayedPlay : public EffectBase
{
public:
    float _showDelay = 0.5f;

    void Show(const IEffectParameters* parameters) override;
};

} // namespace Cindervault::GameLogic::Effects
