/*
 * Scales a root object between 0 and 1 while fading a background behind it. Awake records the
 * background's alpha and hides both parts, so it has to run before the first AnimationIn. Both
 * animations await the scale only: the fade runs alongside, and without a root the task ends at
 * once.
 */
#include "game/ui/ScaleAnimation.h"

#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void ScaleAnimation::Awake()
{
    if (auto* background = _background.Get())
    {
        // Read before the alpha is cleared, since this is the value the fade returns to.
        _targetAlpha = background->Alpha();
        background->SetAlpha(0);
    }
    if (auto* root = _root.Get())
        root->Transform().SetLocalScale(0.0f);
}

Engine::Task<void> ScaleAnimation::AnimationIn()
{
    if (auto* background = _background.Get())
    {
        background->SetAlpha(0);
        Engine::UiTweens::DoFade(*background, _targetAlpha, _duration);
    }
    Engine::GameObject* root = _root.Get();
    if (!root)
        co_return;
    // Set again on each show, so a repeated one also starts from nothing.
    root->Transform().SetLocalScale(0.0f);
    // OutBack overshoots 1 a little before it settles.
    Engine::Tween scale =
        Engine::UiTweens::DoScale(root->Transform(), 1.0f, _duration).SetEase(Engine::Ease::OutBack);
    co_await scale;
}

Engine::Task<void> ScaleAnimation::AnimationOut()
{
    if (auto* background = _background.Get())
        Engine::UiTweens::DoFade(*background, 0, _duration).SetEase(Engine::Ease::OutQuint).SetUpdate(true);
    Engine::GameObject* root = _root.Get();
    if (!root)
        co_return;
    Engine::Tween scale =
        Engine::UiTweens::DoScale(root->Transform(), 0.0f, _duration).SetEase(Engine::Ease::InBack);
    co_await scale;
}

} // namespace Cindervault::UI
