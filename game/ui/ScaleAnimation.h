/*
 * Declares the pop animation, which keeps its two scene objects as references that may die before
 * it does. Each use therefore looks the object up again and skips it when it is gone.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// Pops the root up from nothing while the background dims in.
class ScaleAnimation : public UIAnimation
{
public:
    static constexpr float DefaultDuration = 0.5f;

    ScaleAnimation(Engine::GameObject& root, Engine::Image& background, float duration = DefaultDuration)
        : _root(root), _background(background), _duration(duration)
    {
    }

    Engine::Task<void> AnimationIn() override;
    Engine::Task<void> AnimationOut() override;

    // Gives 1 until Awake has read the background's own alpha.
    float TargetAlpha() const { return _targetAlpha; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Image> _background;
    // Shared by the scale and the fade, in both directions.
    float _duration;
    float _targetAlpha = 1;
};

} // namespace Cindervault::UI
