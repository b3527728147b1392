#pragma once

#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::GameLogic::Player
{
class PlayerDebuffManager;
}

namespace Cindervault::Tutorial
{

// The hero's first fall in the real dungeon: instead of the death dialogue a few words of comfort, then the
// hero stands up whole, with no debuffs, and the fight goes on. Later falls open the death dialogue.
class FirstDeathTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "FirstDeathTutorial";
    static constexpr int ComfortDialogue = 61;

    void Inject(Engine::Container& container);
    void Configure() override {}
    TutorialSteps GetSteps() override;

private:
    TutorialScriptKit _kit;
    GameLogic::Player::PlayerDebuffManager* _debuffs = nullptr;
};

} // namespace Cindervault::Tutorial
