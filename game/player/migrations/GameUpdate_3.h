#pragma once

#include "game/player/migrations/IGameUpdate.h"

namespace Engine
{
class Container;
class Prefs;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerCards;
class PlayerProfile;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::Utils::GameUpdate
{

class ILoadingScreenController;
class ITutorialRunConditionController;

// The new card system makes old progress meaningless: after a notice, every hero starts over, keeping
// crystals, name, user id, settings and bought upgrades.
class GameUpdate_3 final : public IGameUpdate
{
public:
    static constexpr int BackpackMaxCards = 1;
    static constexpr int PouchMaxCards = 4;

    void Inject(Engine::Container& container);

    int UpdateVersion() const override { return 3; }
    Engine::Task<void> Process() override;

    void ClearPlayerPrefs();
    void ClearTutorial();
    void ClearPlayerProfile();

private:
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    ITutorialRunConditionController* _tutorialRunConditionController = nullptr;
    ILoadingScreenController* _loadingScreenController = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Utils::GameUpdate
