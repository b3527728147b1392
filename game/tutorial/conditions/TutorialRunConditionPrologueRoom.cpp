/*
 * Measures the hero's level and room against one prologue room, both when asked whether the
 * tutorial can still come up and on each signal that reaches it.
 */
#include "game/tutorial/conditions/TutorialRunConditionPrologueRoom.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionPrologueRoom::IsValid()
{
    return Room() <= _room && Level() <= 0 && !IsComplete(_type);
}

void TutorialRunConditionPrologueRoom::OnConditionMet()
{
    if (_isTutorialStarted)
        return;
    const int level = Level();
    const int room = Room();
    // With _room 2, room 1 of level 0 matches neither branch, so the condition keeps listening.
    if (level == 0 && room == _room)
        Start(_type);
    else if (level > 0 || room > _room)
        Dispose();
}

} // namespace Cindervault::Tutorial
