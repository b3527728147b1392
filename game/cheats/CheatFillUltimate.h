/*
 * Declares a menu command whose service is looked up once in Inject and used by Apply at each
 * press of the button that AddCheat creates.
 */
#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::GameLogic::Player
{
class PlayerUltimateManager;
}

namespace Cindervault::Cheats
{

// Charges the hero's ultimate full.
class CheatFillUltimate final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatFillUltimate";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    // Not owned; Apply does nothing while it is null.
    GameLogic::Player::PlayerUltimateManager* _ultimateManager = nullptr;
};

} // namespace Cindervault::Cheats
