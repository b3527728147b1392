/*
 * Runs the step that shows a mask over a target and waits for it to end. Process shows the mask
 * and then waits on flags: the click flag is raised by the wrapper that SetClickAction builds, the
 * completion flag by CompleteStep, which also hides the mask. A halt ends the wait in either mode.
 * Reset clears both flags and the settings, so the same step can be configured again.
 */
#include "game/tutorial/steps/TutorialStepMask.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/objects/TutorialObjectMask.h"

namespace Cindervault::Tutorial
{

TutorialStepMask::TutorialStepMask(TutorialTarget* target, TutorialObjectMask* mask)
    : TutorialOverlayStep(target), _mask(mask)
{
}

auto TutorialStepMask::SetClickAction(std::function<void()> action) -> Ptr
{
    // The wrapper is stored in the step itself, so a shared pointer here would make the step own
    // itself and stay alive for good.
    std::weak_ptr<TutorialStepMask> self = Me<TutorialStepMask>();
    ClickAction = [self, action = std::move(action)]
    {
        // The flag goes up before the caller's action, so IsClicked is already true inside it. An
        // empty action still counts as a click action, because the wrapper is not empty.
        if (auto step = self.lock())
            step->_isClicked = true;
        if (action)
            action();
    };
    return Me<TutorialStepMask>();
}

auto TutorialStepMask::SetOffset(Engine::Vec2 offset) -> Ptr
{
    Offset = offset;
    return Me<TutorialStepMask>();
}

auto TutorialStepMask::SetBackAlpha(float alpha) -> Ptr
{
    BackAlpha = alpha;
    return Me<TutorialStepMask>();
}

auto TutorialStepMask::Reset() -> Ptr
{
    ClickAction = nullptr;
    _isClicked = false;
    _isStepComplete = false;
    BackAlpha = -1;
    Offset = {0, 0};
    return Me<TutorialStepMask>();
}

auto TutorialStepMask::RefreshMainTarget(TutorialTarget* target) -> Ptr
{
    ChangeTarget(target, _targetTag);
    return Me<TutorialStepMask>();
}

Engine::Task<void> TutorialStepMask::Process()
{
    // Taken before the mask is shown, so the halt test below compares against the state at the
    // start of this run.
    const int mark = CompletionMark();
    if (TutorialObjectMask* mask = _mask.Get())
    {
        if (IsTargetShown())
        {
            mask->Object().SetActive(true);
            mask->Show(*_target, Me<TutorialStepMask>());
        }
        else
            WarnTargetMissing("mask");
    }
    // The mode is read at each test. With a click action, CompleteStep's flag alone does not end
    // the wait; a click or a halt does. The wait also runs when the mask or the target is missing.
    std::function<bool()> ended = [this, mark]
    { return (ClickAction ? _isClicked : _isStepComplete) || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

void TutorialStepMask::CompleteStep()
{
    if (TutorialObjectMask* mask = _mask.Get())
        mask->Hide();
    _isStepComplete = true;
}

} // namespace Cindervault::Tutorial
