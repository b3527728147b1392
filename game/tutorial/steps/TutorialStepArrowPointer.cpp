/*
 * Shows an arrow at a target and keeps the step open until it is completed or its run stops. The
 * setters store the look and return the step, so they can be chained before it runs. Process then
 * passes the whole step to the arrow along with the target, and CompleteStep stops the animation
 * and raises the flag the wait polls.
 */
#include "game/tutorial/steps/TutorialStepArrowPointer.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"

namespace Cindervault::Tutorial
{

TutorialStepArrowPointer::TutorialStepArrowPointer(TutorialTarget* target,
                                                   TutorialObjectArrowPointer* arrowPointer)
    : TutorialOverlayStep(target), _arrowPointer(arrowPointer)
{
}

std::shared_ptr<TutorialStepArrowPointer> TutorialStepArrowPointer::SetScale(float scale)
{
    Scale = scale;
    // Me relies on shared_from_this, so the step must already be owned by a shared_ptr when a
    // setter is called.
    return Me<TutorialStepArrowPointer>();
}

std::shared_ptr<TutorialStepArrowPointer>
TutorialStepArrowPointer::SetArrowAlign(GlobalEnums::DirectionType align)
{
    ArrowAlign = align;
    return Me<TutorialStepArrowPointer>();
}

std::shared_ptr<TutorialStepArrowPointer> TutorialStepArrowPointer::SetOffset(Engine::Vec2 offset)
{
    Offset = offset;
    return Me<TutorialStepArrowPointer>();
}

std::shared_ptr<TutorialStepArrowPointer> TutorialStepArrowPointer::Reset()
{
    ArrowAlign = GlobalEnums::DirectionType::Top;
    Scale = 1;
    Offset = {0, 0};
    // Without this a step completed once would end at once when run again.
    _isStepComplete = false;
    return Me<TutorialStepArrowPointer>();
}

std::shared_ptr<TutorialStepArrowPointer> TutorialStepArrowPointer::RefreshMainTarget(TutorialTarget* target)
{
    // The old tag survives only if the new target is null, so the log can still name what was
    // sought.
    ChangeTarget(target, _targetTag);
    return Me<TutorialStepArrowPointer>();
}

Engine::Task<void> TutorialStepArrowPointer::Process()
{
    // Taken before the wait: if the step is completed and then Reset before the next poll, the
    // flag is down again but the changed count still ends this wait.
    const int mark = CompletionMark();
    if (TutorialObjectArrowPointer* arrow = _arrowPointer.Get())
    {
        arrow->Object().SetActive(true);
        arrow->StartAnimation(_target.Get(), *this);
    }
    std::function<bool()> ended = [this, mark] { return _isStepComplete || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

void TutorialStepArrowPointer::CompleteStep()
{
    if (TutorialObjectArrowPointer* arrow = _arrowPointer.Get())
        arrow->StopAnimation();
    _isStepComplete = true;
}

} // namespace Cindervault::Tutorial
