#pragma once

#include "game/cheats/CheatCommand.h"
#include "game/player/save/TutorialType.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Cheats
{

// Marks the picked tutorial not completed and saves the profile; it starts again on its own trigger.
class CheatClearTutorialStage final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatClearTutorialStage";

    CheatClearTutorialStage();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    void Apply(int index);

    const std::vector<Tutorial::TutorialType>& Options() const { return _options; }

private:
    std::vector<Tutorial::TutorialType> _options;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::Cheats
