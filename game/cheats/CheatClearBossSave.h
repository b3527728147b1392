#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::Cheats
{

// Forgets the boss's stored replies and the boss room (41) among the passed rooms, so the boss can be met
// afresh.
class CheatClearBossSave final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatClearBossSave";
    static constexpr int BossRoomId = 41;

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
