/*
 * Builds the endless tap: the finger slides to its resting point, presses, and slides away again
 * while the bubble shows its text. Initialize has to run first, because it works out the away
 * position and places the bubble, and GetAnimation reads both from the shared members. The run
 * that comes back holds two independent tweens, a single fade-in and a looping sequence.
 */
#include "game/tutorial/objects/TutorialFingerPointerAnimationTap.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

namespace Cindervault::Tutorial
{

using Engine::UiTweens;

void TutorialFingerPointerAnimationTap::Initialize(TutorialObjectBase& object, TutorialStep& step)
{
    TutorialStepFingerPointer& fingerStep = Begin(object, step);
    _fingerMovePosition = Mirrored(_tuning.Vector("_startMoveOffset"));
    Engine::RectTransform& bubble = *_parts.TextContainerTransform;
    // The bubble starts on the finger in world space and is then shifted in its parent's units, so
    // the tuned shift scales with the canvas.
    bubble.SetWorldPosition(_parts.FingerImage->Transform().WorldPosition());
    const Engine::Vec2 shift = _tuning.Vector("_textPosition");
    const Engine::Vec2 local = bubble.LocalPosition();
    bubble.SetLocalPosition({local.X + shift.X, local.Y + shift.Y});
    bubble.SetRotation(0);
    if (!fingerStep.Texts.empty())
        ShowText(fingerStep.Texts.front());
}

TutorialAnimationRunPtr TutorialFingerPointerAnimationTap::GetAnimation()
{
    // With parts missing the caller still gets a run, only an empty one, so it never has to handle
    // null.
    auto run = std::make_shared<TutorialAnimationRun>();
    if (!HasParts())
        return run;
    const float moveTo = _tuning.Float("_moveToTargetTime");
    const float moveOff = _tuning.Float("_moveOffTargetTime");
    const float textFade = _tuning.Float("_textFadeInTime");
    Engine::Image& finger = *_parts.FingerImage;
    Engine::Image& circle = *_parts.CircleImage;
    Engine::CanvasGroup& bubble = *_parts.TextCanvasGroup;

    // Kept out of the looping sequence: the finger appears once and does not blink at each repeat.
    run->Add(UiTweens::DoFade(finger, 1, _tuning.Float("_fadeInTime")).From(0.f));

    Engine::Sequence text = NewSequence();
    text.AppendInterval(_tuning.Float("_textDelayTime"))
        .Append(UiTweens::DoFade(bubble, 1, textFade).From(0.f))
        .AppendInterval(_tuning.Float("_textShowTime"))
        .Append(UiTweens::DoFade(bubble, 0, textFade));

    Engine::Sequence tap = NewSequence();
    // Both moves use the same two positions and angles in opposite directions, so a loop ends
    // where the next one begins.
    tap.Append(
           UiTweens::DoAnchorPos(*_fingerTransform, _fingerInitialPosition, moveTo).From(_fingerMovePosition))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerEndAngle, moveTo).From(_fingerStartAngle))
        .Join(text)
        .Append(UiTweens::DoFade(circle, 1, _tuning.Float("_circleFadeInTime")).From(0.f))
        .Join(UiTweens::DoScale(*_circleTransform, _tuning.Float("_circleEndScale"),
                                _tuning.Float("_circleScaleTime"))
                  .From(Engine::Vec2{0, 0}))
        .Join(UiTweens::DoAnchorPos(*_fingerTransform, _fingerMovePosition, moveOff))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerStartAngle, moveOff))
        .Append(UiTweens::DoFade(circle, 0, _tuning.Float("_circleFadeOutTime")))
        .SetLoops(-1);
    run->Add(tap);
    return run;
}

} // namespace Cindervault::Tutorial
