#pragma once

#include "engine/async/Task.h"
#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic
{

// One equipment slot of the hero's sheet (a hand or a body part), as the slot's drop zone on the same
// object sees it: which hand or body part it stands for, and how to redraw it after the equipment changed.
// The player window's slot items implement it; the zone finds it with GetComponent<IPlayerEquipmentSlot>.
class IPlayerEquipmentSlot
{
public:
    virtual ~IPlayerEquipmentSlot() = default;

    virtual GlobalEnums::CardType SlotCardType() const = 0;
    // Right or Left for a weapon slot; None for an armour slot.
    virtual GlobalEnums::DirectionType HandSide() const = 0;
    // The body part of an armour slot; None for a weapon slot.
    virtual GlobalEnums::CardBodyType ItemBodyType() const = 0;
    // Shows what the equipment holds for this slot now (callers do not wait for the icon).
    virtual Engine::Task<void> UpdateItem() = 0;
};

} // namespace Cindervault::GameLogic
