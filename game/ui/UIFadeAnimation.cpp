#include "game/ui/UIFadeAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

void UIFadeAnimation::OnEnable()
{
    if (!_settings.IsAutoStart)
        return;
    _animation.Kill(true);
    auto* graphic = _targetGraphic.Get();
    if (!graphic)
        return;
    Engine::Sequence pulse = Engine::TweenManager::Current().CreateSequence();
    // The way back starts from the top when it plays, not now: setting it now would undo the first start.
    Engine::Tween down = Engine::UiTweens::DoFade(*graphic, _settings.MinAlpha, _settings.Duration);
    down.From(_settings.MaxAlpha, false);
    Engine::Tween up = Engine::UiTweens::DoFade(*graphic, _settings.MaxAlpha, _settings.Duration);
    up.From(_settings.MinAlpha, true);
    pulse.Append(up).Append(down).SetLoops(-1).SetUpdate(true).SetLink(graphic->LifetimeToken());
    _animation = pulse;
}

void UIFadeAnimation::OnDisable()
{
    _animation.Kill(true);
}

} // namespace Cindervault::UI
