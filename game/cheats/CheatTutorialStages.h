#pragma once

#include "game/player/save/TutorialType.h"

#include <vector>

namespace Cindervault::Cheats
{

// The tutorials the stage commands list, in the order of their numbers (Undefined and Test left out).
class CheatTutorialStages
{
public:
    // Every tutorial a player meets.
    static std::vector<Tutorial::TutorialType> All();
    // The stages one can be put at: the boss branches follow the boss meeting by themselves.
    static std::vector<Tutorial::TutorialType> Startable();
    // What a finished tutorial part leaves completed: the first death still waits for a death.
    static std::vector<Tutorial::TutorialType> Completable();
};

} // namespace Cindervault::Cheats
