#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Cheats
{

// Writes both save files now, even while ordinary saving is off (never while the cheat switch is off).
class CheatForceSave final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatForceSave";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::Cheats
