/*
 * Points an animated finger at a target and keeps the step open until it is completed or its run
 * stops. Chained setters describe the gesture, look and texts, and Process hands the finger the
 * step itself with those settings. Ending the wait does not hide the finger: CompleteStep does
 * that.
 */
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

#include "engine/async/Awaiters.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"

namespace Cindervault::Tutorial
{

TutorialStepFingerPointer::TutorialStepFingerPointer(TutorialTarget* target,
                                                     TutorialObjectFingerPointer* fingerPointer)
    : TutorialOverlayStep(target), _fingerPointer(fingerPointer)
{
}

auto TutorialStepFingerPointer::SetTapType(FingerPointerAnimType type) -> Ptr
{
    PointerAnimType = type;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::FlipX() -> Ptr
{
    // There is no setter to undo the flip; Reset clears it.
    IsFlipX = true;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetAngle(float angle) -> Ptr
{
    Angle = angle;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetScale(float scale) -> Ptr
{
    Scale = scale;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetOffset(Engine::Vec2 offset) -> Ptr
{
    Offset = offset;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetCircleEnabled(bool isEnabled) -> Ptr
{
    IsCircleEnabled = isEnabled;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetFollowingTarget(bool isFollowing) -> Ptr
{
    IsFollowingTarget = isFollowing;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetSwipeEndTarget(TutorialTarget* target) -> Ptr
{
    // Sets only where a swipe ends; the gesture itself is chosen by SetTapType.
    SwipeEnd = target;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::AddText(std::string text) -> Ptr
{
    // Appends, so two calls give two texts in call order; Reset empties the list.
    Texts.push_back(std::move(text));
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::SetTextPositionOffset(Engine::Vec2 offset) -> Ptr
{
    TextPositionOffset = offset;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::Reset() -> Ptr
{
    // The gesture, swipe end and target are left as they were: a step set to Swipe and then Reset
    // still swipes until SetTapType says otherwise.
    Offset = {0, 0};
    TextPositionOffset = {0, 0};
    IsFlipX = false;
    IsCircleEnabled = true;
    IsFollowingTarget = true;
    Scale = 1;
    Angle = 0;
    Texts.clear();
    _isStepComplete = false;
    return Me<TutorialStepFingerPointer>();
}

auto TutorialStepFingerPointer::RefreshMainTarget(TutorialTarget* target) -> Ptr
{
    // Passing the present tag keeps a name for the log when the new target is null.
    ChangeTarget(target, _targetTag);
    return Me<TutorialStepFingerPointer>();
}

Engine::Task<void> TutorialStepFingerPointer::Process()
{
    // Read before the finger starts, so a completion from here on is noticed even if Reset lowers
    // the flag before the next poll.
    const int mark = CompletionMark();
    if (TutorialObjectFingerPointer* finger = _fingerPointer.Get())
    {
        // A following finger hides itself when its target is not shown; one placed once would be placed on
        // nothing, so it stays down and says so.
        if (IsFollowingTarget || IsTargetShown())
            finger->StartAnimation(_target.Get(), *this);
        else
            WarnTargetMissing("finger");
    }
    // Reached even when no finger was shown, so a missing target does not skip the step; something
    // must still complete it, or a chain must move on through another member.
    std::function<bool()> ended = [this, mark] { return _isStepComplete || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

void TutorialStepFingerPointer::CompleteStep()
{
    if (TutorialObjectFingerPointer* finger = _fingerPointer.Get())
        finger->StopAnimation();
    _isStepComplete = true;
}

} // namespace Cindervault::Tutorial
