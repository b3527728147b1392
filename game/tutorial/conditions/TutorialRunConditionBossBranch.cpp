/*
 * Starts a boss branch in room 3 of level 0 once the meeting is complete and the saved key matches
 * its own. Room signals and tutorial completions all rerun the same test.
 */
#include "game/tutorial/conditions/TutorialRunConditionBossBranch.h"

#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionBossBranch::IsValid()
{
    return Room() < 4 && Level() <= 0 && !IsComplete(_branch);
}

void TutorialRunConditionBossBranch::Setup()
{
    Listen<GameEvents::RoomLoadedSignal>([this] { OnConditionMet(); });
    Listen<GameEvents::RoomStartedLoadingSignal>([this] { OnConditionMet(); });
    // The meeting's completion is part of the test, so it has to trigger a check as well as room
    // changes.
    Listen<GameEvents::TutorialCompletedSignal>([this] { OnConditionMet(); });
}

void TutorialRunConditionBossBranch::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    if (IsComplete(_otherBranch))
    {
        Dispose();
        return;
    }
    const int level = Level();
    const int room = Room();
    const bool isChosen = BossRootKey() == _branchKey;
    const bool isMeetComplete = IsComplete(TutorialType::BossMeetTutorial);
    // Level 0, room 4 is too late for a chosen branch, so it stops. An unchosen one keeps
    // listening until the other branch is complete.
    if (level == 0 && room == 3 && isChosen && isMeetComplete)
        Start(_branch);
    else if (isMeetComplete && (level >= 1 || room >= 4) && isChosen)
        Dispose();
}

} // namespace Cindervault::Tutorial
