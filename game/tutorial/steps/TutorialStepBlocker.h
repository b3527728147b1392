#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

class TutorialObjectBlocker;

// Swallows every touch. With a click action and not infinite, the first tap runs it and ends the step; an
// infinite one runs it on every tap and ends only when the processor moves on.
class TutorialStepBlocker final : public TutorialStep
{
public:
    using Ptr = std::shared_ptr<TutorialStepBlocker>;

    TutorialStepBlocker(TutorialObjectBlocker* blocker, bool isInfinite);

    Ptr SetClickAction(std::function<void()> action);

    bool HasClickAction() const { return static_cast<bool>(ClickAction); }
    bool IsStepComplete() const { return _isStepComplete; }

    const bool IsInfinite;
    std::function<void()> ClickAction;

protected:
    Engine::Task<void> Process() override;
    void CompleteStep() override;

private:
    Engine::Ref<TutorialObjectBlocker> _blocker;
    bool _isClicked = false;
    bool _isStepComplete = false;
};

} // namespace Cindervault::Tutorial
