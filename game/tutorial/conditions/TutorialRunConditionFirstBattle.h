#pragma once

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/conditions/TutorialRunConditionPrologueRoom.h"

namespace Cindervault::Tutorial
{

// The first battle, in room 1 of the prologue level, as soon as the move into it begins.
class TutorialRunConditionFirstBattle final : public TutorialRunConditionPrologueRoom
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionFirstBattle";

    TutorialRunConditionFirstBattle() : TutorialRunConditionPrologueRoom(TutorialType::FirstBattleTutorial, 1)
    {
    }
    void Setup() override { ListenTo<GameEvents::RoomLoadedSignal, GameEvents::RoomStartedLoadingSignal>(); }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
