/*
 * Raises a blocker over the screen and waits for a tap or for completion, depending on how the
 * step was set up. The click action is wrapped so that a tap also marks the step clicked. A tap
 * ends the wait but leaves the blocker up; CompleteStep lowers it.
 */
#include "game/tutorial/steps/TutorialStepBlocker.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"

namespace Cindervault::Tutorial
{

TutorialStepBlocker::TutorialStepBlocker(TutorialObjectBlocker* blocker, bool isInfinite)
    : IsInfinite(isInfinite), _blocker(blocker)
{
}

auto TutorialStepBlocker::SetClickAction(std::function<void()> action) -> Ptr
{
    // Weak, because the step stores this lambda itself and a shared pointer would keep it alive
    // for good.
    std::weak_ptr<TutorialStepBlocker> self = Me<TutorialStepBlocker>();
    ClickAction = [self, action = std::move(action)]
    {
        if (auto step = self.lock())
            step->_isClicked = true;
        // An empty action still leaves ClickAction set, so the tap ends a step that is not
        // infinite.
        if (action)
            action();
    };
    return Me<TutorialStepBlocker>();
}

Engine::Task<void> TutorialStepBlocker::Process()
{
    const int mark = CompletionMark();
    if (TutorialObjectBlocker* blocker = _blocker.Get())
    {
        blocker->Initialize(Me<TutorialStepBlocker>());
        blocker->Object().SetActive(true);
        blocker->ChangeBlockerState(true);
    }
    std::function<bool()> ended = [this, mark]
    { return (ClickAction && !IsInfinite ? _isClicked : _isStepComplete) || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

void TutorialStepBlocker::CompleteStep()
{
    if (TutorialObjectBlocker* blocker = _blocker.Get())
        blocker->ChangeBlockerState(false);
    _isStepComplete = true;
}

} // namespace Cindervault::Tutorial
