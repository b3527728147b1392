#pragma once

#include "game/cheats/CheatCommand.h"

#include <string>

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
}

namespace Cindervault::Cheats
{

// Strikes the hero for the typed amount, through health's own change (its signal, save and death).
class CheatGetDamage final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatGetDamage";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // False, with nothing changed, for text that is no amount or a negative one (a blow never heals).
    bool Apply(const std::string& amount);

private:
    GameLogic::Player::PlayerAttributeManager* _playerAttributeManager = nullptr;
};

} // namespace Cindervault::Cheats
