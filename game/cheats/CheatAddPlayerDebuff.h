#pragma once

#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"
#include "game/foundation/GlobalEnums.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerDebuffManager;
}

namespace Cindervault::Cheats
{

// Lays the picked debuff of the monster on the table on the hero, as the monster's ability would.
class CheatAddPlayerDebuff final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatAddPlayerDebuff";

    CheatAddPlayerDebuff();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // False, with nothing changed, without a monster or when its abilities hold no such debuff.
    bool Apply(int index);

    const std::vector<GlobalEnums::DebuffType>& Options() const { return _options; }

private:
    std::vector<GlobalEnums::DebuffType> _options;
    CheatGameServices _services;
    GameLogic::Player::PlayerDebuffManager* _debuffManager = nullptr;
};

} // namespace Cindervault::Cheats
