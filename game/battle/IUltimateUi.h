#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Player
{

// The HUD panel and the mini-game window of the ultimate.
class IUltimateUi
{
public:
    virtual ~IUltimateUi() = default;
    // Shown over the input blocker, not silently; nobody waits for it.
    virtual void ShowUltimatePanel() = 0;
    // Requested under the usual active-window rules; nobody waits for it.
    virtual void ShowUltimateWindow(GlobalEnums::PlayerClassType playerClass) = 0;
};

} // namespace Cindervault::GameLogic::Player
