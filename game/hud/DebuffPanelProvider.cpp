/*
 * Asks the UI manager for the debuff panel, made if need be, and returns it as the interface the
 * player's debuffs use.
 */
#include "game/hud/DebuffPanelProvider.h"

#include "game/hud/DebuffPanel.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

GameLogic::Player::IDebuffPanel* DebuffPanelProvider::GetOrCreateDebuffPanel()
{
    return _uiManager.GetOrCreatePanel<DebuffPanel>(GlobalEnums::PanelType::DebuffPanel);
}

} // namespace Cindervault::UI
