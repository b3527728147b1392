/*
 * Starts the boss meeting when a room signal finds the player in room 3 of level 0, and stops
 * listening once that room is passed.
 */
#include "game/tutorial/conditions/TutorialRunConditionBossMeet.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionBossMeet::IsValid()
{
    return Room() < 4 && Level() <= 0 && !IsComplete(TutorialType::BossMeetTutorial);
}

void TutorialRunConditionBossMeet::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
    Listen<GameEvents::RoomStartedLoadingSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionBossMeet::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    const int level = Level();
    const int room = Room();
    // Rooms 0 to 2 of level 0 keep the condition waiting; room 4, or any room of level 1, ends it.
    if (level == 0 && room == 3)
        Start(TutorialType::BossMeetTutorial);
    else if (level > 0 || room > 3)
        Dispose();
}

} // namespace Cindervault::Tutorial
