#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/ui/UIAnimation.h"

#include <vector>

namespace Cindervault::UI
{

// One sliding part of a MultiSideSlideAnimation.
struct MultiSideAnimationParameter
{
    Engine::Ref<Engine::GameObject> Root;
    Engine::Ease InEase = Engine::Ease::OutBack;
    Engine::Ease OutEase = Engine::Ease::InBack;
    Engine::Vec2 InitialPosition;
    Engine::Vec2 OutPosition;
};

// Several parts slide in from (and out to) their own sides at the same time.
class MultiSideSlideAnimation : public UIAnimation
{
public:
    // The background is optional; each parameter's InitialPosition is taken from its root here.
    MultiSideSlideAnimation(std::vector<MultiSideAnimationParameter> parameters, float duration,
                            Engine::Image* background)
        : _animationParameters(std::move(parameters)), _duration(duration), _background(background)
    {
    }

    Engine::Task<void> AnimationIn() override;
    Engine::Task<void> AnimationOut() override;

    const std::vector<MultiSideAnimationParameter>& Parameters() const { return _animationParameters; }

protected:
    void Awake() override;

private:
    std::vector<MultiSideAnimationParameter> _animationParameters;
    float _duration;
    Engine::Ref<Engine::Image> _background;
    float _targetAlpha = 1;
};

} // namespace Cindervault::UI
