#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::Storages
{
class LevelRoomsConfigStorage;
}

namespace Cindervault::Cheats
{

// Marks every room of the current dungeon level passed (nothing is reloaded).
class CheatPassAllRooms final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatPassAllRooms";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    const Storages::LevelRoomsConfigStorage* _levelRoomsConfigStorage = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
