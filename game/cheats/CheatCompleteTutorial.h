#pragma once

#include "engine/async/Task.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"
#include "game/foundation/GlobalEnums.h"
#include "game/player/save/TutorialType.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"

#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Tutorial
{
class TutorialManager;
}

namespace Cindervault::Cheats
{

// Skips every tutorial: all but the first death completed, every locked piece of interface released, and
// the hero reset to the start of the game proper (level 1 room 0, a fresh level-1 hero with the starting
// deck and inventory, the memory kept), both files written, then 50 experience shown on the hero panel.
class CheatCompleteTutorial final : public CheatCommand
{
public:
    static constexpr const char* Name = "CheatCompleteTutorial";
    static constexpr int GameLevel = 1;
    static constexpr const char* GrantedExperience = "50";
    static constexpr double TopPanelSeconds = 3.0;

    struct InventoryCard
    {
        GlobalEnums::CardType CardType;
        GlobalEnums::DropZoneType ZoneType;
        int CardId;
    };

    CheatCompleteTutorial();
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // Ends once the hero panel has been hidden again.
    Engine::Task<void> Apply();

    const std::vector<Tutorial::TutorialType>& Tutorials() const { return _tutorials; }
    static const std::vector<Tutorial::TutorialFlowPoint>& FlowPoints();
    static const std::vector<int>& InitialCardsId();
    static const std::vector<InventoryCard>& InitialInventory();

private:
    void ClearPlayerProfile();
    Engine::Task<void> ChangeInventoryCards();

    std::vector<Tutorial::TutorialType> _tutorials;
    CheatGameServices _services;
    Engine::Container* _container = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Tutorial::TutorialManager* _tutorialManager = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Cheats
