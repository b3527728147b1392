#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/tutorial/steps/TutorialStep.h"

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Tutorial
{

// Waits until the wanted window is the active one; at once when it already is.
class TutorialStepWaitForWindow final : public TutorialStep
{
public:
    TutorialStepWaitForWindow(GlobalEnums::WindowType targetWindow, UI::UIManager* uiManager)
        : _targetWindow(targetWindow), _uiManager(uiManager)
    {
    }

protected:
    Engine::Task<void> Process() override;

private:
    bool IsTargetWindowActive() const;

    GlobalEnums::WindowType _targetWindow;
    UI::UIManager* _uiManager;
};

} // namespace Cindervault::Tutorial
