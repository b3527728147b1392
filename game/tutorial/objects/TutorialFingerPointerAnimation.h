#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/tutorial/objects/TutorialAnimationTuning.h"
#include "game/tutorial/objects/TutorialObjectAnimation.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"

namespace Cindervault::Tutorial
{

class TutorialStepFingerPointer;

// What the three finger gestures share: the finger's parts, the approach values every gesture reads and
// the mirroring of a flipped finger (horizontal offsets negated, added turns subtracted).
class TutorialFingerPointerAnimation : public TutorialObjectAnimation
{
protected:
    explicit TutorialFingerPointerAnimation(const TutorialAnimationTuning& tuning);

    // Reads the parts and the step, and the approach: the start and end of the move and of the turn.
    TutorialStepFingerPointer& Begin(TutorialObjectBase& object, TutorialStep& step);
    Engine::Vec2 Mirrored(Engine::Vec2 offset) const { return {_isFlipX ? -offset.X : offset.X, offset.Y}; }
    float MirroredTurn(float degrees) const { return _isFlipX ? -degrees : degrees; }
    bool HasParts() const { return _fingerTransform != nullptr; }
    // Moves and turns that play in a sequence of the pointer, which dies with the finger.
    Engine::Sequence NewSequence() const;
    void ShowText(const std::string& text) const;
    // Where the text bubble lies whole on the screen, nearest to the point it would take there: a finger
    // near an edge (a flipped swipe ending on a slot at the screen's side) keeps its words readable.
    Engine::Vec2 BubbleOnScreen(Engine::Vec2 bubbleWorld) const;

    const TutorialAnimationTuning& _tuning;
    TutorialObjectFingerPointer::Parts _parts;
    Engine::RectTransform* _fingerTransform = nullptr;
    Engine::RectTransform* _circleTransform = nullptr;
    bool _isFlipX = false;
    Engine::Vec2 _fingerInitialPosition;
    float _fingerStartAngle = 0;
    float _fingerEndAngle = 0;
    std::weak_ptr<const void> _lifetime;
};

} // namespace Cindervault::Tutorial
