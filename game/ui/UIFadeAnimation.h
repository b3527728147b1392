#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// An endless alpha pulse on an image or a text, for as long as the object is shown.
class UIFadeAnimation : public Engine::Component
{
public:
    struct Settings
    {
        float MinAlpha = 0.5f;
        float MaxAlpha = 1;
        float Duration = 1.5f;
        bool IsAutoStart = true;
    };

    UIFadeAnimation(Engine::Graphic& targetGraphic, const Settings& settings)
        : _targetGraphic(targetGraphic), _settings(settings)
    {
    }

    bool IsRunning() const { return _animation.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Graphic> _targetGraphic;
    Settings _settings;
    Engine::TweenHandle _animation;
};

} // namespace Cindervault::UI
