#pragma once

#include "game/player/migrations/IGameUpdate.h"

namespace Engine
{
class Container;
class DataFolder;
class Prefs;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::Utils::GameUpdate
{

// Removes the old snapshot folder and credits the crystals that were bought before the profile kept them.
class GameUpdate_1 final : public IGameUpdate
{
public:
    static constexpr const char* BoughtCrystalsKey = "Bought Crystals Amount";
    static constexpr const char* SnapshotFolder = "/PlayerSnapshot";

    void Inject(Engine::Container& container);

    int UpdateVersion() const override { return 1; }
    Engine::Task<void> Process() override;

private:
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Engine::DataFolder* _dataFolder = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Utils::GameUpdate
