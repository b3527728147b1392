#pragma once

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/conditions/TutorialRunConditionPrologueRoom.h"

namespace Cindervault::Tutorial
{

// The boss meeting, in room 3 of the prologue level, as soon as the move into it begins.
class TutorialRunConditionBossMeet final : public TutorialRunConditionPrologueRoom
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionBossMeet";

    TutorialRunConditionBossMeet() : TutorialRunConditionPrologueRoom(TutorialType::BossMeetTutorial, 3) {}
    void Setup() override { ListenTo<GameEvents::RoomLoadedSignal, GameEvents::RoomStartedLoadingSignal>(); }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
