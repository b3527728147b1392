#pragma once

#include "game/cheats/CheatCommand.h"

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::Cheats
{

// Flips the save manager's cheat switch (while it is off nothing at all is written) and says which way.
class CheatDisableSave final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatDisableSave";

    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply();

private:
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
};

} // namespace Cindervault::Cheats
