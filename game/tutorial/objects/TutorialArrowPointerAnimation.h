#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/objects/TutorialAnimationTuning.h"
#include "game/tutorial/objects/TutorialObjectAnimation.h"

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace Cindervault::Tutorial
{

// The arrow's bounce: the picture moves back and forth along the root's turned vertical, away from and
// towards the target.
class TutorialArrowPointerAnimation final : public TutorialObjectAnimation
{
public:
    static constexpr const char* Name = "TutorialArrowPointerAnimation";

    explicit TutorialArrowPointerAnimation(const TutorialAnimationTuning& tuning);

    void Initialize(TutorialObjectBase& object, TutorialStep& step) override;
    TutorialAnimationRunPtr GetAnimation() override;

    Engine::Vec2 EndPosition() const { return _endPosition; }

private:
    float _moveDistance;
    float _moveTime;
    float _fadeInTime;

    Engine::Ref<Engine::Image> _arrowImage;
    Engine::RectTransform* _arrowTransform = nullptr;
    Engine::Vec2 _endPosition;
};

} // namespace Cindervault::Tutorial
