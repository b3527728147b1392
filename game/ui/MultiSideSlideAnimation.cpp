/*
 * Slides several parts between an outside position and their resting place while an optional
 * background fades. Awake records the resting positions and the background's alpha, then moves
 * everything out of view, so it has to run before either animation. Each animation first resets
 * its starting values and then awaits one sequence holding all the slides.
 */
#include "game/ui/MultiSideSlideAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void MultiSideSlideAnimation::Awake()
{
    if (auto* background = _background.Get())
    {
        // The alpha set on the image becomes the fade target, so it is read before being zeroed.
        _targetAlpha = background->Alpha();
        background->SetAlpha(0);
    }
    for (auto& parameter : _animationParameters)
        if (auto* root = parameter.Root.Get())
        {
            // Replaces whatever InitialPosition was passed in, and must be read before the root is
            // moved out.
            parameter.InitialPosition = root->Transform().AnchoredPosition();
            root->Transform().SetAnchoredPosition(parameter.OutPosition);
        }
}

Engine::Task<void> MultiSideSlideAnimation::AnimationIn()
{
    if (auto* background = _background.Get())
    {
        background->SetAlpha(0);
        // The fade is started apart from the sequence and is not awaited itself; it is given the
        // same duration as the slides.
        Engine::UiTweens::DoFade(*background, _targetAlpha, _duration);
    }
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    for (const auto& parameter : _animationParameters)
        if (auto* root = parameter.Root.Get())
        {
            root->Transform().SetAnchoredPosition(parameter.OutPosition);
            // Joining makes all parts start together, each with its own ease.
            sequence.Join(
                Engine::UiTweens::DoAnchorPos(root->Transform(), parameter.InitialPosition, _duration)
                    .SetEase(parameter.InEase));
        }
    sequence.SetUpdate(true).SetLink(LifetimeToken());
    co_await sequence;
}

Engine::Task<void> MultiSideSlideAnimation::AnimationOut()
{
    if (auto* background = _background.Get())
    {
        background->SetAlpha(_targetAlpha);
        Engine::UiTweens::DoFade(*background, 0, _duration).SetUpdate(true).SetEase(Engine::Ease::OutQuint);
    }
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    for (const auto& parameter : _animationParameters)
        if (auto* root = parameter.Root.Get())
        {
            // Starts from the resting place even if the entrance was cut short and left the part
            // halfway.
            root->Transform().SetAnchoredPosition(parameter.InitialPosition);
            sequence.Join(Engine::UiTweens::DoAnchorPos(root->Transform(), parameter.OutPosition, _duration)
                              .SetEase(parameter.OutEase));
        }
    sequence.SetUpdate(true).SetLink(LifetimeToken());
    co_await sequence;
}

} // namespace Cindervault::UI
