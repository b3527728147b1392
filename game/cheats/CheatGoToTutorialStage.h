#pragma once

#include "engine/async/Task.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"
#include "game/player/save/TutorialType.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::Tutorial
{
class TutorialManager;
class TutorialRunConditionController;
} // namespace Cindervault::Tutorial

namespace Cindervault::Cheats
{

// Puts the player at a stage of the tutorial dungeon (level 0): the stages before it completed, it and
// those after it not, its room loaded (the stage's index is its room) and the run conditions rebuilt, so
// the stage's tutorial starts where it always starts. The boss branches keep their state.
class CheatGoToTutorialStage final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatGoToTutorialStage";

    CheatGoToTutorialStage();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // Ends once the room change has been started and the conditions rebuilt; the change runs on by itself.
    Engine::Task<void> Apply(int index);

    const std::vector<Tutorial::TutorialType>& Options() const { return _options; }

private:
    std::vector<Tutorial::TutorialType> _options;
    CheatGameServices _services;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Tutorial::TutorialManager* _tutorialManager = nullptr;
    Tutorial::TutorialRunConditionController* _conditionController = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
