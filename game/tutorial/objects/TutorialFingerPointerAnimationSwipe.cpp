/*
 * Plays an endless drag from the finger's target to a second one, with the bubble riding along.
 * Initialize takes the measurements, moving the finger and the bubble and reading their world
 * positions back; GetAnimation then nests ring, text and drag sequences in one loop between an
 * approach and a lift-off. The approach works in anchored positions, the drag and the lift-off in
 * world positions, and the two must not be mixed.
 */
#include "game/tutorial/objects/TutorialFingerPointerAnimationSwipe.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

using Engine::UiTweens;
using Engine::Vec2;

void TutorialFingerPointerAnimationSwipe::Initialize(TutorialObjectBase& object, TutorialStep& step)
{
    TutorialStepFingerPointer& fingerStep = Begin(object, step);
    if (!fingerStep.SwipeEnd)
        throw std::invalid_argument("a swipe needs the target it ends on");
    _texts = fingerStep.Texts;
    _fingerStartAppearPosition = Mirrored(_tuning.Vector("_startMoveOffset"));
    const Vec3 end = fingerStep.SwipeEnd->CalculatePosition();
    _swipeEndPos = {end.X, end.Y};

    // The approach offset, measured on screen, is taken again at the swipe's end.
    const Vec2 w0 = _fingerTransform->WorldPosition();
    const Vec2 anchored = _fingerTransform->AnchoredPosition();
    // The finger is moved for one reading only and then put back. With w0 (100, 50), w1 (130, 20)
    // and a swipe end of (400, 50), the finger lifts off towards (430, 20).
    _fingerTransform->SetAnchoredPosition(_fingerStartAppearPosition);
    const Vec2 w1 = _fingerTransform->WorldPosition();
    _fingerTransform->SetAnchoredPosition(anchored);
    _fingerEndAppearPosition = {_swipeEndPos.X + w1.X - w0.X, _swipeEndPos.Y + w1.Y - w0.Y};

    Engine::RectTransform& bubble = *_parts.TextContainerTransform;
    // Starting from the finger's place keeps the shifts below from piling up on the bubble when
    // Initialize runs again.
    bubble.SetWorldPosition(w0);
    const Vec2 shift = _tuning.Vector("_textPosition");
    const Vec2 local = bubble.LocalPosition();
    bubble.SetLocalPosition({local.X + shift.X + fingerStep.TextPositionOffset.X,
                             local.Y + shift.Y + fingerStep.TextPositionOffset.Y});
    bubble.SetRotation(0);
    // The bubble rides along to the swipe's end, kept whole on the screen there.
    const Vec2 b = bubble.WorldPosition();
    // The bubble keeps its distance from the finger: finger at x 100, bubble at 140 and an end of
    // 400 give 440, before the screen limit is applied. The value b is read before the starting
    // place is limited, so that correction does not carry over to the end.
    _textEndPos = BubbleOnScreen({_swipeEndPos.X + b.X - w0.X, _swipeEndPos.Y + b.Y - w0.Y});
    // Whole on the screen where it starts too, beside a card near the edge.
    bubble.SetWorldPosition(BubbleOnScreen(b));
}

// Tweens the world position through a getter and setter, because the ends of the swipe are world
// points whatever the parent. The lambdas hold a bare pointer, hence the link to the transform's
// own lifetime.
Engine::Tween TutorialFingerPointerAnimationSwipe::MoveWorld(Engine::RectTransform& transform, Vec2 end,
                                                             double duration) const
{
    Engine::RectTransform* t = &transform;
    return Engine::TweenManager::Current()
        .To<Vec2>([t] { return t->WorldPosition(); }, [t](Vec2 p) { t->SetWorldPosition(p); }, end, duration)
        .SetLink(transform.LifetimeToken());
}

TutorialAnimationRunPtr TutorialFingerPointerAnimationSwipe::GetAnimation()
{
    auto run = std::make_shared<TutorialAnimationRun>();
    if (!HasParts())
        return run;
    const float moveTo = _tuning.Float("_moveToTargetTime");
    const float moveOff = _tuning.Float("_moveOffTargetTime");
    const float swipeTime = _tuning.Float("_swipeTime");
    Engine::Image& finger = *_parts.FingerImage;
    Engine::Image& circle = *_parts.CircleImage;
    Engine::CanvasGroup& bubble = *_parts.TextCanvasGroup;
    Engine::RectTransform& bubbleRoot = *_parts.TextContainerTransform;
    bubble.SetAlpha(0);

    Engine::Sequence ring = NewSequence();
    ring.Append(UiTweens::DoFade(circle, 1, _tuning.Float("_circleFadeInTime")).From(0.f))
        .Join(UiTweens::DoScale(*_circleTransform, _tuning.Float("_circleEndScale"),
                                _tuning.Float("_circleScaleTime"))
                  .From(Vec2{0, 0}))
        .Append(UiTweens::DoFade(circle, 0, _tuning.Float("_circleFadeOutTime")));

    const std::string first = _texts.empty() ? std::string() : _texts[0];
    // A single text stays up for the whole gesture; with none, both strings are empty and the
    // bubble's words are cleared.
    const std::string second = _texts.size() > 1 ? _texts[1] : first;
    Engine::Sequence text = NewSequence();
    text.AppendCallback([this, first] { ShowText(first); })
        .Append(UiTweens::DoFade(bubble, 1, _tuning.Float("_textFadeInTime")).From(0.f));

    Engine::Sequence drag = NewSequence();
    // The pause holds the finger on the target before it moves. Finger and bubble share one
    // duration, so they arrive together.
    drag.AppendInterval(_tuning.Float("_swipeTapInterval"))
        .Append(MoveWorld(*_fingerTransform, _swipeEndPos, swipeTime))
        .Join(MoveWorld(bubbleRoot, _textEndPos, swipeTime));

    Engine::Sequence swipe = NewSequence();
    // Ring, text and drag start together after the approach, and the change of words waits for the
    // longest of them: a pause of 0.5 and a swipe of 1 make 1.5, so a ring of 0.8 delays nothing.
    swipe.Append(UiTweens::DoFade(finger, 1, _tuning.Float("_fadeInTime")).From(0.f))
        .Join(UiTweens::DoAnchorPos(*_fingerTransform, _fingerInitialPosition, moveTo)
                  .From(_fingerStartAppearPosition))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerEndAngle, moveTo).From(_fingerStartAngle))
        .Append(ring)
        .Join(text)
        .Join(drag)
        .AppendCallback([this, second] { ShowText(second); })
        .Append(MoveWorld(*_fingerTransform, _fingerEndAppearPosition, moveOff))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerStartAngle, moveOff))
        .Join(UiTweens::DoFade(finger, 0, _tuning.Float("_fadeOutTime")).From(1.f, false))
        .Join(UiTweens::DoFade(bubble, 0, _tuning.Float("_textFadeOutTime")))
        .SetLoops(-1);
    // Only the outer sequence goes into the run; the nested ones play and end as parts of it.
    run->Add(swipe);
    return run;
}

} // namespace Cindervault::Tutorial
