/*
 * Starts the second battle's tutorial in room 2 of level 0 and disposes of the condition, which it
 * also does once the hero is past that room.
 */
#include "game/tutorial/conditions/TutorialRunConditionSecondBattle.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionSecondBattle::IsValid()
{
    return Room() < 3 && Level() <= 0 && !IsComplete(TutorialType::SecondBattleTutorial);
}

void TutorialRunConditionSecondBattle::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
    Listen<GameEvents::RoomChangedSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionSecondBattle::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    const int level = Level();
    const int room = Room();
    if (level == 0 && room == 2)
    {
        // Set before the start call, so a signal raised while the tutorial starts would return at
        // the guard above.
        _isTutorialStarted = true;
        if (_tutorialManager)
            _tutorialManager->StartTutorial(TutorialType::SecondBattleTutorial);
        Dispose();
    }
    else if (level > 0 || room >= 3)
        Dispose();
}

} // namespace Cindervault::Tutorial
