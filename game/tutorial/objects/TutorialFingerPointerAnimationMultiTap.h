#pragma once

#include "game/tutorial/objects/TutorialFingerPointerAnimation.h"

namespace Cindervault::Tutorial
{

// The finger comes in once, then taps on and on, with the bubble pulsing beside it.
class TutorialFingerPointerAnimationMultiTap final : public TutorialFingerPointerAnimation
{
public:
    static constexpr const char* Name = "TutorialFingerPointerAnimationMultiTap";

    explicit TutorialFingerPointerAnimationMultiTap(const TutorialAnimationTuning& tuning)
        : TutorialFingerPointerAnimation(tuning)
    {
    }

    void Initialize(TutorialObjectBase& object, TutorialStep& step) override;
    TutorialAnimationRunPtr GetAnimation() override;

private:
    Engine::Sequence TapLoop() const;
    Engine::Sequence TextLoop() const;

    Engine::Vec2 _fingerMovePosition;
    Engine::Vec2 _fingerTapPosition;
    float _fingerTapAngle = 0;
};

} // namespace Cindervault::Tutorial
