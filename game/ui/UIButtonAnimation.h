/*
 * Declares the press feedback that reacts to pointer events and drives the scale of one object.
 * The two handles keep the running press and release tweens so that each can be stopped by the
 * other, and the stored scales make repeated presses start from the same reference.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// Press feedback of a button: it shrinks while held and bounces back on release.
class UIButtonAnimation : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler
{
public:
    // Both scales are factors of the start scale, not absolute sizes.
    static constexpr float PressedScale = 0.88f;
    static constexpr float BounceScale = 1.05f;
    // In seconds. A release takes BounceTime plus SettleTime, 0.30 in all.
    static constexpr double DownTime = 0.18;
    static constexpr double BounceTime = 0.18;
    static constexpr double SettleTime = 0.12;

    // Without a root the component's own object is animated.
    explicit UIButtonAnimation(Engine::GameObject* animationRoot = nullptr) : _animationRoot(animationRoot) {}

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    Engine::Vec2 StartScale() const { return _startScale; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Null once the animated object is gone; the pointer handlers then do nothing.
    Engine::RectTransform* Root() const;

    Engine::Ref<Engine::GameObject> _animationRoot;
    Engine::TweenHandle _downScaleAnimation;
    Engine::TweenHandle _upScaleAnimation;
    // Replaced in Awake by the root's real scale.
    Engine::Vec2 _startScale{1, 1};
    Engine::Vec2 _finishScale{PressedScale, PressedScale};
};

} // namespace Cindervault::UI
