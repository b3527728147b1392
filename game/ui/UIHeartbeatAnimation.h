#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// An endless beat: a few quick pulses, back to rest, a pause, again.
class UIHeartbeatAnimation : public Engine::Component
{
public:
    struct Settings
    {
        float MinScale = 0.8f;
        float MaxScale = 1.2f;
        float Duration = 0.5f;
        float AfterBeatDuration = 0.5f;
        int HeartbeatCount = 2;
        Engine::Ease EaseType = Engine::Ease::OutQuad;
        bool IsAutoStart = true;
    };

    // Without a target the component's own object beats.
    UIHeartbeatAnimation(Engine::GameObject* targetTransform, const Settings& settings)
        : _targetTransform(targetTransform), _settings(settings)
    {
    }

    bool IsRunning() const { return _animation.IsActive(); }
    Engine::Vec2 InitialScale() const { return _initialScale; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::GameObject> _targetTransform;
    Settings _settings;
    Engine::TweenHandle _animation;
    Engine::Vec2 _initialScale{1, 1};
};

} // namespace Cindervault::UI
