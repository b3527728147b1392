/*
 * Plays a finger that glides to its target once and then loops a tap, while the bubble fades in
 * and out on a loop of its own. Initialize turns the tuning into positions and angles;
 * GetAnimation builds the approach, whose closing callback adds both loops to the same run. One
 * Kill on that run therefore ends whatever has started.
 */
#include "game/tutorial/objects/TutorialFingerPointerAnimationMultiTap.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

namespace Cindervault::Tutorial
{

using Engine::UiTweens;

void TutorialFingerPointerAnimationMultiTap::Initialize(TutorialObjectBase& object, TutorialStep& step)
{
    TutorialStepFingerPointer& fingerStep = Begin(object, step);
    _fingerMovePosition = Mirrored(_tuning.Vector("_startMoveOffset"));
    _fingerTapPosition = Mirrored(_tuning.Vector("_tapMoveOffset"));
    // The tap turns away from the resting angle: 10 with a tap angle of 15 gives 25, or -5 when
    // flipped.
    _fingerTapAngle = _fingerEndAngle + MirroredTurn(_tuning.Float("_tapRotationAngle"));
    // The bubble's place and turn are not mirrored, so a flipped finger leaves the words where
    // they are.
    _parts.TextContainerTransform->SetAnchoredPosition(_tuning.Vector("_textPosition"));
    _parts.TextContainerTransform->SetRotation(_tuning.Float("_textAngleZ"));
    // Only the first text is used; with none, the bubble keeps the words it has.
    if (!fingerStep.Texts.empty())
        ShowText(fingerStep.Texts.front());
}

Engine::Sequence TutorialFingerPointerAnimationMultiTap::TapLoop() const
{
    const float moveTo = _tuning.Float("_moveToTargetTime");
    const float moveOff = _tuning.Float("_moveOffTargetTime");
    Engine::Image& circle = *_parts.CircleImage;
    Engine::Sequence tap = NewSequence();
    // Ring and finger move start together, and the ring fades out once the slowest of them is
    // done. The finger then returns to where the approach left it, so the next pass begins without
    // a jump.
    tap.Append(UiTweens::DoFade(circle, 1, _tuning.Float("_circleFadeInTime")).From(0.f))
        .Join(UiTweens::DoScale(*_circleTransform, _tuning.Float("_circleEndScale"),
                                _tuning.Float("_circleScaleTime"))
                  .From(Engine::Vec2{0, 0}))
        .Join(UiTweens::DoAnchorPos(*_fingerTransform, _fingerTapPosition, moveOff))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerTapAngle, moveOff))
        .Append(UiTweens::DoFade(circle, 0, _tuning.Float("_circleFadeOutTime")))
        .Append(UiTweens::DoAnchorPos(*_fingerTransform, _fingerInitialPosition, moveTo)
                    .From(_fingerTapPosition, false))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerEndAngle, moveTo).From(_fingerTapAngle, false))
        .SetLoops(-1);
    return tap;
}

Engine::Sequence TutorialFingerPointerAnimationMultiTap::TextLoop() const
{
    const float textFade = _tuning.Float("_textFadeInTime");
    Engine::CanvasGroup& bubble = *_parts.TextCanvasGroup;
    Engine::Sequence text = NewSequence();
    // One cycle lasts twice the fade time plus the show time: 0.3 and 2 give 2.6. Nothing ties it
    // to the length of a tap, so the two loops can drift apart.
    text.Append(UiTweens::DoFade(bubble, 1, textFade).From(0.f))
        .AppendInterval(_tuning.Float("_textShowTime"))
        .Append(UiTweens::DoFade(bubble, 0, textFade))
        .SetLoops(-1);
    return text;
}

TutorialAnimationRunPtr TutorialFingerPointerAnimationMultiTap::GetAnimation()
{
    auto run = std::make_shared<TutorialAnimationRun>();
    if (!HasParts())
        return run;
    const float moveTo = _tuning.Float("_moveToTargetTime");
    run->Add(UiTweens::DoFade(*_parts.FingerImage, 1, _tuning.Float("_fadeInTime")).From(0.f));
    // Hidden here because the text loop, which fades it in from 0, is not made until the approach
    // is over.
    _parts.TextCanvasGroup->SetAlpha(0);

    // The loops start once the finger is on the target; they are the run's too, so stopping it stops them.
    Engine::Sequence approach = NewSequence();
    // Weak, because the run holds the approach and the approach holds the callback: a shared
    // pointer there could keep the run alive through itself.
    std::weak_ptr<TutorialAnimationRun> weakRun = run;
    approach
        .Append(UiTweens::DoAnchorPos(*_fingerTransform, _fingerInitialPosition, moveTo)
                    .From(_fingerMovePosition))
        .Join(UiTweens::DoRotate(*_fingerTransform, _fingerEndAngle, moveTo).From(_fingerStartAngle))
        .AppendCallback(
            [this, weakRun]
            {
                // When a completing Kill brings the callback about, the run is already marked
                // killed and Add kills both loops at once.
                if (auto owner = weakRun.lock())
                {
                    owner->Add(TapLoop());
                    owner->Add(TextLoop());
                }
            });
    run->Add(approach);
    return run;
}

} // namespace Cindervault::Tutorial
