/*
 * Starts the prologue when room 0 of level 0 has loaded, and stops listening after that or once
 * the player is past it.
 */
#include "game/tutorial/conditions/TutorialRunConditionPrologue.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionPrologue::IsValid()
{
    return Room() <= 0 && Level() <= 0 && !IsComplete(TutorialType::PrologueStartTutorial);
}

void TutorialRunConditionPrologue::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionPrologue::OnConditionMet()
{
    const int level = Level();
    const int room = Room();
    if (level == 0 && room == 0)
    {
        if (_tutorialManager)
            _tutorialManager->StartTutorial(TutorialType::PrologueStartTutorial);
        // The started flag is not set on this path; dropping the subscription is what keeps later
        // room loads from starting it again.
        Dispose();
    }
    else if (!(level <= 0 && room <= 0))
        Dispose();
}

} // namespace Cindervault::Tutorial
