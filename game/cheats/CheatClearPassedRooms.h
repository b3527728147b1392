/*
 * Declares a cheat command that works on the stored preferences alone and touches no running room.
 */
#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::Cheats
{

// Empties the list of passed rooms.
class CheatClearPassedRooms final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatClearPassedRooms";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    // Null until Inject has run; Apply does nothing while it is null.
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
