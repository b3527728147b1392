#pragma once

#include "engine/core/Geometry.h"
#include "engine/tween/Ease.h"
#include "game/battle/effects/FlyingParticleAnimationBase.h"

namespace Cindervault::GameLogic::Effects
{

// A flight along a random cubic curve that first swings back, the icon growing soon after its start and
// shrinking as it lands; every time counts from the info's interval on.
class FlyingParticleAnimationCurved final : public FlyingParticleAnimationBase
{
public:
    Engine::EaseFunction _particleAccelerationCurve = [](float t)
    { return Engine::Evaluate(Engine::Ease::InOutSine, t); };
    Engine::Vec2 _startScaleValue{1, 1};
    float _upScaleDuration = 0.5f;
    float _downScaleDuration = 0.3f;
    float _upScaleValue = 1.5f;
    float _downScaleValue = 0.5f;
    float _upScaleStartTime = 0.1f;
    float _downScaleStartTime = 0.7f;
    float _curveAnimTime = 1;
    int _curveRange = 600;
    int _curveReturnDistance = 300;

    Engine::Sequence GetAnimation(const ParticleAnimationInfo& info) const override;
};

} // namespace Cindervault::GameLogic::Effects
