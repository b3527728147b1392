#pragma once

#include "game/battle/IComboPanelHost.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the combo panel joins the HUD.
class ComboPanelPlaceholder : public GameLogic::Battle::IComboPanelHost
{
public:
    void ShowComboPanel() override { _warning.Warn(); }
    Engine::Task<void> HideComboPanel() override { co_return; }
    // Hiding a panel never shown is nothing, by the interface's own rule.
    void ForceHideComboPanel() override {}

private:
    PlaceholderWarning _warning{"The combo panel"};
};

} // namespace Cindervault::Composition
