#pragma once

#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <string_view>
#include <vector>

namespace Engine
{
class Container;
}

namespace Cindervault::Dungeon
{
class RoomsManager;
}

namespace Cindervault::Tutorial
{

class TutorialObjectFingerPointer;

// The very first thing a new player sees: the fresh profile becomes a borrowed level 99 Knight with a full
// backpack and pouch, two dialogues play over the darkened room, and the finger shows the way forward.
class PrologueStartTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "PrologueStartTutorial";
    // The deck given to the veteran: these four, three times over.
    static const std::vector<int>& InitialCardsId();

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

    // The veteran written into the live profile and card records; the nine inventory cards are dealt by
    // flows of their own, one after another, that nothing waits for.
    void PreparePlayerProfile();

private:
    TutorialScriptKit _kit;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    Dungeon::RoomsManager* _roomsManager = nullptr;
};

} // namespace Cindervault::Tutorial
