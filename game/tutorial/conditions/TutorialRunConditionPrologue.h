#pragma once

#include "game/foundation/signals/LevelSignals.h"
#include "game/tutorial/conditions/TutorialRunConditionPrologueRoom.h"

namespace Cindervault::Tutorial
{

// The prologue, in room 0 of the prologue level, once the room has loaded.
class TutorialRunConditionPrologue final : public TutorialRunConditionPrologueRoom
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionPrologue";

    TutorialRunConditionPrologue() : TutorialRunConditionPrologueRoom(TutorialType::PrologueStartTutorial, 0)
    {
    }
    void Setup() override { ListenTo<GameEvents::RoomLoadedSignal>(); }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
