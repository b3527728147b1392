/*
 * Starts the first-death tutorial on a player death outside level 0.
 */
#include "game/tutorial/conditions/TutorialRunConditionFirstDeath.h"

#include "game/foundation/signals/PlayerSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionFirstDeath::IsValid()
{
    return !IsComplete(TutorialType::FirstDeathTutorial);
}

void TutorialRunConditionFirstDeath::Setup()
{
    Listen<GameEvents::PlayerDeathSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionFirstDeath::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    // The subscription stays, so after a death on level 0 a later one on level 1 still starts the
    // tutorial.
    if (Level() == 0)
        return;
    Start(TutorialType::FirstDeathTutorial);
}

} // namespace Cindervault::Tutorial
