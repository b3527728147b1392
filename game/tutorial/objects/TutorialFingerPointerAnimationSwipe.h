#pragma once

#include "game/tutorial/objects/TutorialFingerPointerAnimation.h"

#include <string>
#include <vector>

namespace Cindervault::Tutorial
{

// The finger presses on the target, drags to the swipe's end with the bubble alongside, lifts off and
// starts again.
class TutorialFingerPointerAnimationSwipe final : public TutorialFingerPointerAnimation
{
public:
    static constexpr const char* Name = "TutorialFingerPointerAnimationSwipe";

    explicit TutorialFingerPointerAnimationSwipe(const TutorialAnimationTuning& tuning)
        : TutorialFingerPointerAnimation(tuning)
    {
    }

    void Initialize(TutorialObjectBase& object, TutorialStep& step) override;
    TutorialAnimationRunPtr GetAnimation() override;

private:
    Engine::Tween MoveWorld(Engine::RectTransform& transform, Engine::Vec2 end, double duration) const;

    std::vector<std::string> _texts;
    Engine::Vec2 _fingerStartAppearPosition;
    Engine::Vec2 _fingerEndAppearPosition;
    Engine::Vec2 _swipeEndPos;
    Engine::Vec2 _textEndPos;
};

} // namespace Cindervault::Tutorial
