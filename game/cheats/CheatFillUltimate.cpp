/*
 * Passes a progress of 1.0 to the ultimate manager when its menu button is pressed. Inject must
 * run before a press can have an effect, since Apply skips a null manager.
 */
#include "game/cheats/CheatFillUltimate.h"

#include "engine/di/Container.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/cheats/CheatButton.h"

namespace Cindervault::Cheats
{

void CheatFillUltimate::Inject(Engine::Container& container)
{
    _ultimateManager = container.TryResolve<GameLogic::Player::PlayerUltimateManager>();
}

void CheatFillUltimate::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Fill Ultimate", false, [this](CheatButton&) { Apply(); });
}

void CheatFillUltimate::Apply()
{
    if (_ultimateManager)
        _ultimateManager->UpdateUltimateProgress(1.0f);
}

} // namespace Cindervault::Cheats
