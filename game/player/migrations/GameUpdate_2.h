#pragma once

#include "game/player/migrations/IGameUpdate.h"

namespace Engine
{
class Container;
class Prefs;
class SignalBus;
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

class ITutorialRunConditionController;

// Heroes who had not reached the long boss tutorial start over; the others get the onboarding tutorial
// marked as seen, since it was added after they had passed that point.
class GameUpdate_2 final : public IGameUpdate
{
public:
    // The onboarding goes after the sixth completed tutorial, or last in a shorter list.
    static constexpr int OnboardingTutorialIndex = 6;

    void Inject(Engine::Container& container);

    int UpdateVersion() const override { return 2; }
    Engine::Task<void> Process() override;

private:
    void ResetProgress();

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    ITutorialRunConditionController* _tutorialRunConditionController = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Utils::GameUpdate
