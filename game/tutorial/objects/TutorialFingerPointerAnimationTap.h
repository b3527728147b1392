#pragma once

#include "game/tutorial/objects/TutorialFingerPointerAnimation.h"

namespace Cindervault::Tutorial
{

// One tap, over and over: the finger comes in, presses (the circle rings out) and lifts off.
class TutorialFingerPointerAnimationTap final : public TutorialFingerPointerAnimation
{
public:
    static constexpr const char* Name = "TutorialFingerPointerAnimationTap";

    explicit TutorialFingerPointerAnimationTap(const TutorialAnimationTuning& tuning)
        : TutorialFingerPointerAnimation(tuning)
    {
    }

    void Initialize(TutorialObjectBase& object, TutorialStep& step) override;
    TutorialAnimationRunPtr GetAnimation() override;

private:
    Engine::Vec2 _fingerMovePosition;
};

} // namespace Cindervault::Tutorial
