/*
 * Gives the finger gestures their common groundwork: Begin checks and stores the finger's parts
 * and measures the approach, and the other helpers build linked sequences, set the words and fit
 * the bubble to the screen from that state. Begin therefore has to run first. The tuning is held
 * by reference and must outlive the animation.
 */
#include "game/tutorial/objects/TutorialFingerPointerAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

TutorialFingerPointerAnimation::TutorialFingerPointerAnimation(const TutorialAnimationTuning& tuning)
    : _tuning(tuning)
{
}

TutorialStepFingerPointer& TutorialFingerPointerAnimation::Begin(TutorialObjectBase& object,
                                                                 TutorialStep& step)
{
    auto& finger = dynamic_cast<TutorialObjectFingerPointer&>(object);
    auto& fingerStep = dynamic_cast<TutorialStepFingerPointer&>(step);
    _parts = finger.GetParts();
    // Text is not in this check because ShowText copes without it; the gestures use the parts
    // named here without testing them again.
    if (!_parts.FingerTransform || !_parts.FingerImage || !_parts.CircleTransform || !_parts.CircleImage ||
        !_parts.TextCanvasGroup || !_parts.TextContainerTransform)
        throw std::logic_error("the finger pointer lacks a part");
    _fingerTransform = _parts.FingerTransform;
    _circleTransform = _parts.CircleTransform;
    _lifetime = finger.Object().LifetimeToken();
    _isFlipX = fingerStep.IsFlipX;
    _fingerInitialPosition = Mirrored(_fingerTransform->AnchoredPosition());
    _fingerEndAngle = _fingerTransform->Rotation();
    // The finger ends at the angle it has now and starts turned away from it: with 10 now and a
    // start angle of 30, it starts at 40, or at -20 when flipped.
    _fingerStartAngle = _fingerEndAngle + MirroredTurn(_tuning.Float("_startRotationAngle"));
    return fingerStep;
}

Engine::Sequence TutorialFingerPointerAnimation::NewSequence() const
{
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.SetLink(_lifetime);
    return sequence;
}

Engine::Vec2 TutorialFingerPointerAnimation::BubbleOnScreen(Engine::Vec2 bubbleWorld) const
{
    if (!_parts.TextContainerTransform)
        return bubbleWorld;
    const Engine::RectTransform& bubble = *_parts.TextContainerTransform;
    const Engine::RectTransform* screen = &bubble;
    // The topmost ancestor's bounds stand for the screen.
    while (screen->Parent())
        screen = screen->Parent();
    const Engine::RectF edges = screen->WorldBounds();
    const Engine::RectF box = bubble.WorldBounds();
    const Engine::Vec2 pivot = bubble.WorldPosition();
    // The box's sides measured from the bubble's pivot, so the point can be moved as the bubble would be.
    auto inside = [](float point, float before, float after, float low, float high)
    {
        // A box larger than the screen cannot fit, so its point is left alone.
        if (after - before > high - low)
            return point;
        if (point + before < low)
            return low - before;
        // On a screen from 0 to 100, a box reaching 30 to each side of its pivot and placed at 90
        // would end at 120, so the point becomes 70.
        if (point + after > high)
            return high - after;
        return point;
    };
    return {inside(bubbleWorld.X, box.X - pivot.X, box.X + box.W - pivot.X, edges.X, edges.X + edges.W),
            inside(bubbleWorld.Y, box.Y - pivot.Y, box.Y + box.H - pivot.Y, edges.Y, edges.Y + edges.H)};
}

void TutorialFingerPointerAnimation::ShowText(const std::string& text) const
{
    if (_parts.Text)
        _parts.Text->SetText(text);
}

} // namespace Cindervault::Tutorial
