#include "game/ui/FadeAnimation.h"

#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

Engine::Task<void> FadeAnimation::AnimationIn()
{
    return FadeTo(0, 1, _fadeInTime);
}

Engine::Task<void> FadeAnimation::AnimationOut()
{
    return FadeTo(1, 0, _fadeOutTime);
}

Engine::Task<void> FadeAnimation::FadeTo(float from, float to, float duration)
{
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group)
        co_return;
    group->SetAlpha(from);
    // A zero time means no animation at all: the element is there (or gone) in the same step.
    if (duration <= 0)
    {
        group->SetAlpha(to);
        co_return;
    }
    Engine::Tween fade = Engine::UiTweens::DoFade(*group, to, duration);
    co_await fade;
}

} // namespace Cindervault::UI
