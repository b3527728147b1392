/*
 * Starts the first battle when a room signal finds the player in room 1 of level 0, and stops
 * listening once that room is passed.
 */
#include "game/tutorial/conditions/TutorialRunConditionFirstBattle.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionFirstBattle::IsValid()
{
    return Room() < 2 && Level() <= 0 && !IsComplete(TutorialType::FirstBattleTutorial);
}

void TutorialRunConditionFirstBattle::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
    Listen<GameEvents::RoomStartedLoadingSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionFirstBattle::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    const int level = Level();
    const int room = Room();
    // Room 0 of level 0 keeps the condition waiting; room 2, or any room of level 1, ends it.
    if (level == 0 && room == 1)
        Start(TutorialType::FirstBattleTutorial);
    else if (level > 0 || room > 1)
        Dispose();
}

} // namespace Cindervault::Tutorial
