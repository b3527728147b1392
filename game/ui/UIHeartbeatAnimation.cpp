/*
 * Builds a looping scale sequence when the component is enabled and kills it when it is disabled.
 * Awake stores the rest scale, which each cycle returns to before its pause.
 */
#include "game/ui/UIHeartbeatAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void UIHeartbeatAnimation::Awake()
{
    if (!_targetTransform)
        _targetTransform = &Object();
    _initialScale = _targetTransform->Transform().LocalScale();
}

void UIHeartbeatAnimation::OnEnable()
{
    if (!_settings.IsAutoStart)
        return;
    _animation.Kill(true);
    auto* target = _targetTransform.Get();
    if (!target)
        return;
    auto& transform = target->Transform();
    // Back to rest first, so that a restart does not begin from a half-finished beat.
    transform.SetLocalScale(_initialScale);
    Engine::Sequence beat = Engine::TweenManager::Current().CreateSequence();
    // With the defaults a cycle is four half-second steps, half a second back to rest and half a
    // second of pause, 3 seconds in all.
    for (int i = 0; i < _settings.HeartbeatCount; ++i)
    {
        // MaxScale and MinScale are absolute scales, not factors of the rest scale.
        beat.Append(Engine::UiTweens::DoScale(transform, _settings.MaxScale, _settings.Duration)
                        .SetEase(_settings.EaseType));
        beat.Append(Engine::UiTweens::DoScale(transform, _settings.MinScale, _settings.Duration)
                        .SetEase(_settings.EaseType));
    }
    beat.Append(Engine::UiTweens::DoScale(transform, _initialScale, _settings.Duration)
                    .SetEase(_settings.EaseType))
        .AppendInterval(_settings.AfterBeatDuration)
        .SetLoops(-1)
        .SetUpdate(true)
        .SetLink(target->LifetimeToken());
    _animation = beat;
}

void UIHeartbeatAnimation::OnDisable()
{
    _animation.Kill(true);
}

} // namespace Cindervault::UI
