#pragma once

#include "game/battle/effects/EffectBase.h"

namespace Cindervault::GameLogic::Effects
{

class EffectParticles;

// The burst of a dying monster; its particle system's object goes off after the death delay (the effect's
// own object when the system sits on it, which frees the instance).
class EffectMonsterDeath : public EffectBase
{
public:
    explicit EffectMonsterDeath(EffectParticles* particleSystem = nullptr) : _particleSystem(particleSystem)
    {
    }

    float _deathDelay = 0.5f;

    void Show(const IEffectParameters* parameters) override;

private:
    EffectParticles* _particleSystem;
};

} // namespace Cindervault::GameLogic::Effects
