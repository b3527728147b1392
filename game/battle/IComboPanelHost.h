#pragma once

#include "engine/async/Task.h"

namespace Cindervault::GameLogic::Battle
{

// The combo panel as the HUD's window manager offers it to the combo.
class IComboPanelHost
{
public:
    virtual ~IComboPanelHost() = default;
    // Shown over the input blocker, not silently; nobody waits for it.
    virtual void ShowComboPanel() = 0;
    virtual Engine::Task<void> HideComboPanel() = 0;
    // Hides it without animation; nothing when the panel was never created.
    virtual void ForceHideComboPanel() = 0;
};

} // namespace Cindervault::GameLogic::Battle
