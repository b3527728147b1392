#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GlobalEnums.h"
#include "game/tutorial/objects/TutorialAnimationRun.h"
#include "game/tutorial/objects/TutorialObjectTargetFollower.h"

#include <map>
#include <memory>

namespace Engine
{
class Image;
class RectTransform;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialObjectAnimation;
class TutorialStepArrowPointer;

// An arrow that bounces beside its target, turned to point at it from the step's side.
class TutorialObjectArrowPointer final : public TutorialObjectTargetFollower
{
public:
    static constexpr std::string_view Name = "TutorialObjectArrowPointer";
    static constexpr float StopFadeTime = 0.3f;

    struct Parts
    {
        Engine::RectTransform* ArrowRoot = nullptr;
        Engine::Image* ArrowImage = nullptr;
    };

    TutorialObjectArrowPointer();

    std::string_view ClassName() const override { return Name; }
    void SetParts(const Parts& parts, std::shared_ptr<TutorialObjectAnimation> arrowAnimation);

    void StartAnimation(TutorialTarget* target, TutorialStepArrowPointer& step);
    // Fades the arrow out, then puts it away; not awaited.
    void StopAnimation();
    void UpdateByTarget(TutorialTarget& target) override;

    Engine::RectTransform* ArrowRoot() const { return _arrowRoot; }
    Engine::Image* ArrowImage() const { return _arrowImage.Get(); }
    bool IsAnimating() const { return _animation && _animation->IsActive(); }

protected:
    void OnDestroy() override;

private:
    Engine::RectTransform* _arrowRoot = nullptr;
    Engine::Ref<Engine::Image> _arrowImage;
    std::shared_ptr<TutorialObjectAnimation> _arrowAnimation;
    TutorialAnimationRunPtr _animation;
    Engine::TweenHandle _stopFade;
    Engine::Vec2 _offset;
    // Turns of the root, clockwise on screen, that point the arrow's picture (drawn pointing down) at a
    // target lying on the other side.
    std::map<GlobalEnums::DirectionType, float> _angles;
};

} // namespace Cindervault::Tutorial
