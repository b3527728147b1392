#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/objects/TutorialAnimationRun.h"
#include "game/tutorial/objects/TutorialObjectTargetFollower.h"
#include "game/tutorial/steps/FingerPointerAnimType.h"

#include <map>
#include <memory>

namespace Engine
{
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialObjectAnimation;
class TutorialStepFingerPointer;

// A finger that taps or swipes on its target, with a tap circle and a speech bubble.
class TutorialObjectFingerPointer final : public TutorialObjectTargetFollower
{
public:
    static constexpr std::string_view Name = "TutorialObjectFingerPointer";
    static constexpr float StopFadeTime = 0.3f;

    struct Parts
    {
        Engine::RectTransform* RootTransform = nullptr;
        Engine::RectTransform* FingerTransform = nullptr;
        Engine::Image* FingerImage = nullptr;
        Engine::RectTransform* CircleTransform = nullptr;
        Engine::Image* CircleImage = nullptr;
        Engine::Text* Text = nullptr;
        Engine::CanvasGroup* TextCanvasGroup = nullptr;
        Engine::RectTransform* TextContainerTransform = nullptr;
    };
    using Animations = std::map<FingerPointerAnimType, std::shared_ptr<TutorialObjectAnimation>>;

    std::string_view ClassName() const override { return Name; }
    void SetParts(const Parts& parts, Animations animations);
    const Parts& GetParts() const { return _parts; }

    void StartAnimation(TutorialTarget* target, TutorialStepFingerPointer& step);
    // Fades out, then puts the finger away; not awaited.
    void StopAnimation();
    void UpdateByTarget(TutorialTarget& target) override;
    TutorialAnimationRunPtr GetAnimation(FingerPointerAnimType type, TutorialStepFingerPointer& step);

    bool IsAnimating() const { return _animation && _animation->IsActive(); }
    // What the finger shows now: on which target, how, and where a swipe ends; false once it fades away.
    bool IsPointing() const { return _isPointing && Object().ActiveInHierarchy(); }
    TutorialTarget* PointedTarget() const { return _pointedTarget.Get(); }
    TutorialTarget* PointedSwipeEnd() const { return _pointedSwipeEnd.Get(); }
    FingerPointerAnimType PointedAnimType() const { return _pointedAnimType; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Animations _animations;
    Engine::Vec2 _fingerInitialPos;
    Engine::Vec2 _offset;
    TutorialAnimationRunPtr _animation;
    bool _isPointing = false;
    Engine::Ref<TutorialTarget> _pointedTarget;
    Engine::Ref<TutorialTarget> _pointedSwipeEnd;
    FingerPointerAnimType _pointedAnimType = FingerPointerAnimType::Tap;
};

} // namespace Cindervault::Tutorial
