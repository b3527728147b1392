#pragma once

#include "engine/async/Task.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"

#include <string>

namespace Cindervault::Storages
{
class LevelRoomsConfigStorage;
}

namespace Cindervault::Cheats
{

// Moves the hero to room 0 of the typed dungeon level; the passed rooms stay as they are. A level the
// rooms table has no rows for is refused, so the hero is never stored in a level that cannot be entered.
class CheatChangeDungeon final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatChangeDungeon";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // Ends with false, nothing changed, for text that is no integer or a level without rooms. The room
    // change it starts runs on by itself.
    Engine::Task<bool> Apply(std::string level);

private:
    CheatGameServices _services;
    const Storages::LevelRoomsConfigStorage* _levelRooms = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
