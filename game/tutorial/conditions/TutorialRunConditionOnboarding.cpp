/*
 * Starts the onboarding when the target room of the target level has loaded, and stops listening
 * once the player is past it.
 */
#include "game/tutorial/conditions/TutorialRunConditionOnboarding.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionOnboarding::IsValid()
{
    return !IsComplete(TutorialType::OnboardingTutorial) &&
           (Level() <= 0 || (Level() == TargetLevel && Room() <= TargetRoom));
}

void TutorialRunConditionOnboarding::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionOnboarding::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    const int level = Level();
    const int room = Room();
    // Level 0 waits in whatever room; level 1, room 0 starts; level 1, room 1 or level 2 ends the
    // listening.
    if (level == TargetLevel && room == TargetRoom)
        Start(TutorialType::OnboardingTutorial);
    else if (!(level <= 0 || (level == TargetLevel && room <= TargetRoom)))
        Dispose();
}

} // namespace Cindervault::Tutorial
