/*
 * Declares the tutorial step that keeps the look of a finger pointer: which animation it plays,
 * where it sits on the target, whether it follows it, and the lines of text that go with it. The
 * setters return a Ptr, so a step can be configured in one chained expression. The settings are
 * public fields with working defaults, while running and ending the step go through the protected
 * overrides.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/steps/FingerPointerAnimType.h"
#include "game/tutorial/steps/TutorialOverlayStep.h"

#include <string>
#include <vector>

namespace Cindervault::Tutorial
{

class TutorialObjectFingerPointer;

// A finger that taps, taps on and on, or swipes on a target, with an optional speech bubble.
class TutorialStepFingerPointer final : public TutorialOverlayStep
{
public:
    using Ptr = std::shared_ptr<TutorialStepFingerPointer>;

    TutorialStepFingerPointer(TutorialTarget* target, TutorialObjectFingerPointer* fingerPointer);

    Ptr SetTapType(FingerPointerAnimType type);
    Ptr FlipX();
    Ptr SetAngle(float angle);
    Ptr SetScale(float scale);
    Ptr SetOffset(Engine::Vec2 offset);
    Ptr SetCircleEnabled(bool isEnabled);
    Ptr SetFollowingTarget(bool isFollowing);
    Ptr SetSwipeEndTarget(TutorialTarget* target);
    // Already localised.
    Ptr AddText(std::string text);
    Ptr SetTextPositionOffset(Engine::Vec2 offset);
    Ptr Reset();
    Ptr RefreshMainTarget(TutorialTarget* target);

    // With these defaults a step that nobody configures taps at normal size, unrotated and
    // unshifted, with the circle on and the target followed.
    FingerPointerAnimType PointerAnimType = FingerPointerAnimType::Tap;
    Engine::Vec2 Offset = {0, 0};
    bool IsFlipX = false;
    float Scale = 1;
    float Angle = 0;
    bool IsCircleEnabled = true;
    bool IsFollowingTarget = true;
    Engine::Ref<TutorialTarget> SwipeEnd;
    std::vector<std::string> Texts;
    Engine::Vec2 TextPositionOffset = {0, 0};

protected:
    Engine::Task<void> Process() override;
    void CompleteStep() override;

private:
    // A forward declaration is enough for this member, so the header does not pull in the pointer
    // object's own header.
    Engine::Ref<TutorialObjectFingerPointer> _fingerPointer;
};

} // namespace Cindervault::Tutorial
