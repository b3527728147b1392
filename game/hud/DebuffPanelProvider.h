#pragma once

#include "game/player/debuffs/IDebuffPanelProvider.h"

namespace Cindervault::UI
{

class UIManager;

// Hands the player's debuffs the HUD's debuff panel, showing it on the way.
class DebuffPanelProvider : public GameLogic::Player::IDebuffPanelProvider
{
public:
    explicit DebuffPanelProvider(UIManager& uiManager) : _uiManager(uiManager) {}
    GameLogic::Player::IDebuffPanel* GetOrCreateDebuffPanel() override;

private:
    UIManager& _uiManager;
};

} // namespace Cindervault::UI
