/*
 * Moves its own object along a straight line and hides it after a delay. SetTimes affects the next
 * PlayTrailMoveAnim, since the times are read while the sequence is built, and destroying the
 * component stops a running one.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Cindervault::UI
{

// The slash drawn along a completed swipe.
class UltimateKnightTrail : public Engine::Component
{
public:
    void SetTimes(float successTrailTime, float successTrailHideDelay)
    {
        _successTrailTime = successTrailTime;
        _successTrailHideDelay = successTrailHideDelay;
    }
    void PlayTrailMoveAnim(Engine::Vec2 start, Engine::Vec2 end);

protected:
    void OnDestroy() override { _successTrailAnim.Kill(); }

private:
    float _successTrailTime = 0.2f;
    float _successTrailHideDelay = 0.2f;
    Engine::Tween _successTrailAnim;
};

} // namespace Cindervault::UI
