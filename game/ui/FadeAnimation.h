/*
 * Fades a canvas group from 0 to 1 on the way in and from 1 to 0 on the way out; both go through
 * FadeTo, which sets the starting alpha first and finishes at once when the group is gone.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

class FadeAnimation : public UIAnimation
{
public:
    FadeAnimation(Engine::CanvasGroup* canvasGroup, float fadeInTime, float fadeOutTime)
        : _canvasGroup(canvasGroup), _fadeInTime(fadeInTime), _fadeOutTime(fadeOutTime)
    {
    }

    Engine::Task<void> AnimationIn() override;
    Engine::Task<void> AnimationOut() override;

private:
    Engine::Task<void> FadeTo(float from, float to, float duration);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeInTime;
    float _fadeOutTime;
};

} // namespace Cindervault::UI
