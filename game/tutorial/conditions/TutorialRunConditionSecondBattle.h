#pragma once

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/conditions/TutorialRunConditionPrologueRoom.h"

namespace Cindervault::Tutorial
{

// The second battle, in room 2 of the prologue level, once the room has loaded or the move into it is done.
class TutorialRunConditionSecondBattle final : public TutorialRunConditionPrologueRoom
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionSecondBattle";

    TutorialRunConditionSecondBattle()
        : TutorialRunConditionPrologueRoom(TutorialType::SecondBattleTutorial, 2)
    {
    }
    void Setup() override { ListenTo<GameEvents::RoomLoadedSignal, GameEvents::RoomChangedSignal>(); }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
