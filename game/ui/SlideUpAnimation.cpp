/*
 * Moves a root object vertically between an out position and its placed position, with an optional
 * background fade. Awake stores the placed position and the background alpha, which both
 * animations rely on later. The returned tasks follow the move only, so a longer fade may still be
 * running when they complete.
 */
#include "game/ui/SlideUpAnimation.h"

#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void SlideUpAnimation::Awake()
{
    if (auto* background = _background.Get())
    {
        _targetAlpha = background->Alpha();
        background->SetAlpha(0);
    }
    if (auto* root = _root.Get())
    {
        // Must be read before the next line moves the root away.
        _initialPosition = root->Transform().AnchoredPosition();
        root->Transform().SetAnchoredPosition(_settings.OutPosition);
    }
}

Engine::Task<void> SlideUpAnimation::AnimationIn()
{
    if (auto* background = _background.Get())
    {
        background->SetAlpha(0);
        Engine::UiTweens::DoFade(*background, _targetAlpha, _settings.BackFadeInDuration);
    }
    Engine::GameObject* root = _root.Get();
    if (!root)
        co_return;
    root->Transform().SetAnchoredPosition(_settings.OutPosition);
    // Only Y is animated, so X keeps the value from OutPosition. With OutPosition.Y at -800 and a
    // placed Y of 0, the root rises from -800 to 0.
    Engine::Tween move =
        Engine::UiTweens::DoAnchorPosY(root->Transform(), _initialPosition.Y, _settings.Duration)
            .SetEase(Engine::Ease::OutBack);
    co_await move;
}

Engine::Task<void> SlideUpAnimation::AnimationOut()
{
    if (auto* background = _background.Get())
        Engine::UiTweens::DoFade(*background, 0, _settings.BackFadeOutDuration);
    Engine::GameObject* root = _root.Get();
    if (!root)
        co_return;
    root->Transform().SetAnchoredPosition(_initialPosition);
    Engine::Tween move =
        Engine::UiTweens::DoAnchorPosY(root->Transform(), _settings.OutPosition.Y, _settings.Duration)
            .SetEase(Engine::Ease::InBack);
    co_await move;
}

} // namespace Cindervault::UI
