/*
 * Switches a full-screen touch barrier on and off and forwards its taps to the current step.
 * Blocking and answering are separate: the image's raycast flag stops touches, the button's
 * interactable flag lets a tap run the step's action. The step is held weakly, so a tap after it
 * is gone does nothing.
 */
#include "game/tutorial/objects/TutorialObjectBlocker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"

namespace Cindervault::Tutorial
{

void TutorialObjectBlocker::SetParts(const Parts& parts)
{
    _blockerImage = parts.BlockerImage;
    _blockerBtn = parts.BlockerBtn;
    if (_blockerBtn)
        _blockerBtn->OnClick.AddListener([this] { OnBlockerClick(); });
}

void TutorialObjectBlocker::Initialize(std::shared_ptr<TutorialStepBlocker> step)
{
    _blockerStep = step;
    if (_blockerBtn)
        _blockerBtn->SetInteractable(step && step->HasClickAction());
}

void TutorialObjectBlocker::ChangeBlockerState(bool isBlocking)
{
    if (_blockerImage)
        _blockerImage->SetRaycastTarget(isBlocking);
}

bool TutorialObjectBlocker::IsBlocking() const
{
    return _blockerImage && _blockerImage->RaycastTarget();
}

void TutorialObjectBlocker::OnBlockerClick()
{
    auto step = _blockerStep.lock();
    if (!step)
        return;
    // Disabled before the action runs, because the action may initialize the blocker for another
    // step and that step's button state must stand.
    if (!step->IsInfinite && _blockerBtn)
        _blockerBtn->SetInteractable(false);
    if (step->ClickAction)
        step->ClickAction();
}

bool TutorialObjectBlocker::AnswersTaps() const
{
    return _blockerBtn && _blockerBtn->Interactable();
}

} // namespace Cindervault::Tutorial
