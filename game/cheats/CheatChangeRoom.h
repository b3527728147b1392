#pragma once

#include "engine/async/Task.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"

#include <string>

namespace Cindervault::Cheats
{

// Moves the hero to the typed room of the current dungeon level, by the room change's own rules (the
// boss warning among them).
class CheatChangeRoom final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatChangeRoom";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // Ends with false, nothing changed, for text that is no integer. The room change runs on by itself.
    Engine::Task<bool> Apply(std::string roomId);

private:
    CheatGameServices _services;
};

} // namespace Cindervault::Cheats
