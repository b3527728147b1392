#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::Storages
{
class PlayerProfileConfigStorage;
}

namespace Cindervault::Cheats
{

// Grants the experience still missing to the current level's threshold, so the profile's own level-up
// check raises the level.
class CheatLevelUp final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatLevelUp";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    const Storages::PlayerProfileConfigStorage* _profileConfig = nullptr;
};

} // namespace Cindervault::Cheats
