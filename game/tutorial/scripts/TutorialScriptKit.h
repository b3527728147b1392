#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "game/tutorial/steps/TutorialStepWaitForSignal.h"
#include "game/ui/tutorial/TutorialTargetType.h"

#include <functional>
#include <initializer_list>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Tutorial
{

class TutorialTarget;
class TutorialTargetsManager;

// The pieces the tutorial scripts repeat, each one row of a step table. A row may hold several steps; the
// list flattens them in order.
class TutorialScriptKit
{
public:
    TutorialScriptKit(Engine::SignalBus* signalBus, UI::UIManager* uiManager, TutorialTargetsManager* targets)
        : _signalBus(signalBus), _uiManager(uiManager), _targets(targets)
    {
    }

    // Builds a step list from rows of one or more steps.
    class StepList
    {
    public:
        StepList& operator<<(TutorialStepPtr step);
        StepList& operator<<(const TutorialSteps& steps);
        TutorialSteps Take() { return std::move(_steps); }

    private:
        TutorialSteps _steps;
    };

    TutorialTarget* Target(TutorialTargetType tag) const;

    TutorialStepPtr Action(std::function<void()> action) const;
    TutorialStepPtr Chain(std::initializer_list<TutorialStepPtr> members) const;
    TutorialStepPtr WaitForTime(float seconds) const;
    TutorialStepPtr WaitForWindow(GlobalEnums::WindowType window) const;
    template <typename T>
    TutorialStepPtr WaitForSignal(typename TutorialStepWaitForSignal<T>::Predicate predicate = {}) const
    {
        return std::make_shared<TutorialStepWaitForSignal<T>>(_signalBus, std::move(predicate));
    }

    // Shows the dialogue group (not awaited), then waits until the dialogue is the active window. `before`
    // runs first, in the same step.
    TutorialSteps Dialogue(int group, std::function<void()> before = {}) const;
    // Until the dialogue window hides.
    TutorialStepPtr DialogueClosed() const;
    // A dialogue, then the wait for it to close.
    TutorialSteps DialogueThenClosed(int group) const;

    void ShowDialogue(int group) const;
    // Runs the listeners of the first button under the target, interactable or not; nothing when the target
    // or its button is missing.
    static void ClickFirstButtonIn(TutorialTarget* target);

private:
    Engine::SignalBus* _signalBus;
    UI::UIManager* _uiManager;
    TutorialTargetsManager* _targets;
};

} // namespace Cindervault::Tutorial
