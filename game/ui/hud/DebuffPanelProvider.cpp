/*
 * Fetches the debuff panel from the UI manager on request and returns it as the battle-side
 * interface.
 */
#include "game/ui/hud/DebuffPanelProvider.h"

#include "game/ui/UIManager.h"
#include "game/ui/hud/DebuffPanel.h"

namespace Cindervault::UI
{

GameLogic::Player::IDebuffPanel* DebuffPanelProvider::GetOrCreateDebuffPanel()
{
    return _uiManager.GetOrCreatePanel<DebuffPanel>(GlobalEnums::PanelType::DebuffPanel);
}

} // namespace Cindervault::UI
