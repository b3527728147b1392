#pragma once

#include "engine/tween/Sequence.h"
#include "game/battle/effects/ParticleAnimationInfo.h"

namespace Cindervault::GameLogic::Effects
{

// How a flying icon travels; shared by every icon of a pool.
class FlyingParticleAnimationBase
{
public:
    virtual ~FlyingParticleAnimationBase() = default;
    // The flight of info.Particle, as it stands at the call.
    virtual Engine::Sequence GetAnimation(const ParticleAnimationInfo& info) const = 0;
};

} // namespace Cindervault::GameLogic::Effects
