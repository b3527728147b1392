#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// A tutorial of one room of the prologue level (level 0): it listens while the hero has not gone past that
// room, starts its tutorial when one of its signals finds him in the room, and stops for good once he is
// beyond it (a later room or a later level).
class TutorialRunConditionPrologueRoom : public TutorialRunConditionBase
{
public:
    bool IsValid() override;

protected:
    TutorialRunConditionPrologueRoom(TutorialType type, int room) : _type(type), _room(room) {}

    // The signals on which the hero's place is tested.
    template <typename... Signals> void ListenTo()
    {
        (Listen<Signals>([this] { OnConditionMet(); }), ...);
    }

private:
    void OnConditionMet();

    TutorialType _type;
    int _room;
};

} // namespace Cindervault::Tutorial
