/*
 * Animates a button's scale on press and release, relative to the scale it had in Awake. A press
 * shrinks it and a release plays a two-step bounce, each ending the other's tween first so that
 * the two do not fight over the scale.
 */
#include "game/ui/UIButtonAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

namespace
{
Engine::Vec2 Times(Engine::Vec2 v, float factor)
{
    return {v.X * factor, v.Y * factor};
}
} // namespace

void UIButtonAnimation::Awake()
{
    if (!_animationRoot)
        _animationRoot = &Object();
    // Root cannot be null here, because the lines above fall back to the component's own object.
    _startScale = Root()->LocalScale();
    // A start scale of 0.5 gives a pressed scale of 0.44.
    _finishScale = Times(_startScale, PressedScale);
}

void UIButtonAnimation::OnEnable()
{
    // A button disabled in the middle of a press comes back at its rest size.
    if (auto* root = Root())
        root->SetLocalScale(_startScale);
}

Engine::RectTransform* UIButtonAnimation::Root() const
{
    auto* root = _animationRoot.Get();
    return root ? &root->Transform() : nullptr;
}

void UIButtonAnimation::OnPointerDown(Engine::PointerEventData&)
{
    // The button is looked up on each press: the template may add it after this component.
    auto* button = GetComponent<Engine::Button>();
    if (button && !button->IsInteractable())
        return;
    auto* root = Root();
    if (!root)
        return;
    _upScaleAnimation.Kill(true);
    _downScaleAnimation = Engine::UiTweens::DoScale(*root, _finishScale, DownTime).SetUpdate(true);
}

void UIButtonAnimation::OnPointerUp(Engine::PointerEventData&)
{
    // Interactability is not checked here: a button switched off while held must still return to
    // its rest size.
    auto* root = Root();
    if (!root)
        return;
    _downScaleAnimation.Kill(true);
    // From a start scale of 1 this goes to 1.05 in 0.18 seconds, then to 1 in 0.12.
    Engine::Sequence bounce = Engine::TweenManager::Current().CreateSequence();
    bounce.Append(Engine::UiTweens::DoScale(*root, Times(_startScale, BounceScale), BounceTime))
        .Append(Engine::UiTweens::DoScale(*root, _startScale, SettleTime))
        .SetUpdate(true)
        .SetLink(root->LifetimeToken());
    _upScaleAnimation = bounce;
}

void UIButtonAnimation::OnDestroy()
{
    _downScaleAnimation.Kill();
    _upScaleAnimation.Kill();
    // Also ends tweens on this transform that the two handles do not hold.
    if (auto* root = Root())
        Engine::TweenManager::Current().KillTarget(root);
}

} // namespace Cindervault::UI
