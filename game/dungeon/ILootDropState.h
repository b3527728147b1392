#pragma once

namespace Cindervault::Dungeon
{

// What the shop's chest asks of the loot drop: whether a drop is being dealt now, and whether the coming
// drop takes the room's own table card away (a shop chest's drop leaves it in place).
class ILootDropState
{
public:
    virtual ~ILootDropState() = default;
    virtual bool IsDropProcessing() const = 0;
    virtual void SetDisableTableCard(bool disable) = 0;
};

} // namespace Cindervault::Dungeon
