#pragma once

#include "engine/async/Task.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <array>
#include <string_view>

namespace Cindervault::Dungeon
{
class RoomsManager;
}

namespace Cindervault::UI
{
class OverlayManager;
}

namespace Cindervault::Tutorial
{

class TutorialObjectBlocker;

// The game proper's first room (level 1, room 0): the fresh hero the boss left gets the starting weapon,
// armour, deck and inventory, a name the player types, the top panel and a first level-up; then the arrows.
// At its end the interface is as a player knows it: the quest banner up, the battle cards panel ready and
// the backpack tab chosen on the hidden bottom panel.
class OnboardingTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "OnboardingTutorial";
    static constexpr std::array<int, 8> InitialCardsId = {1, 1, 11, 11, 12, 33, 33, 26};
    static constexpr int StartingWeaponId = 20;
    static constexpr int StartingArmourId = 2;
    static constexpr const char* FirstExperience = "50";

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

private:
    // Runs on by itself from step 1: the records first, then the three cards one after another.
    Engine::Task<void> ChangeProfileAndInventory() const;
    Engine::Task<void> SelectBackpackTab() const;
    void InitializeBattleCardsPanel() const;
    void Finish() const;

    TutorialScriptKit _kit;
    TutorialObjectBlocker* _blocker = nullptr;
    Dungeon::RoomsManager* _roomsManager = nullptr;
    UI::OverlayManager* _overlayManager = nullptr;
};

} // namespace Cindervault::Tutorial
