#pragma once

#include "engine/async/Task.h"

namespace Cindervault::UI
{

// The open dialogue, as the reply handlers and the scripted tutorials drive it: they find it through
// UIManager::GetWindow<IDialogueWindow>() and, for a reply that leads on, load the next group and play it.
class IDialogueWindow
{
public:
    virtual ~IDialogueWindow() = default;

    // Replaces the rows in play by the rows of that group, from its first row.
    virtual void SetupDialogues(int dialogueGroupId) = 0;
    // Shows the next row, or closes the window when none is left.
    virtual Engine::Task<void> ProcessNextDialogue() = 0;
};

} // namespace Cindervault::UI
