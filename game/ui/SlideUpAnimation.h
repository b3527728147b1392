#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// Slides the root in vertically from its out position to where the template placed it.
class SlideUpAnimation : public UIAnimation
{
public:
    struct Settings
    {
        float Duration = 0.5f;
        Engine::Vec2 OutPosition;
        float BackFadeInDuration = 0.5f;
        float BackFadeOutDuration = 0.5f;
    };

    // The background is optional.
    SlideUpAnimation(Engine::GameObject& root, Engine::Image* background, const Settings& settings)
        : _root(root), _background(background), _settings(settings)
    {
    }

    Engine::Task<void> AnimationIn() override;
    Engine::Task<void> AnimationOut() override;

    Engine::Vec2 InitialPosition() const { return _initialPosition; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Image> _background;
    Settings _settings;
    float _targetAlpha = 1;
    Engine::Vec2 _initialPosition;
};

} // namespace Cindervault::UI
