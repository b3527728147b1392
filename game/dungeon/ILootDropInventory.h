#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::Dungeon
{

// The inventory strip as a loot drop sees it: a dealt card must find a container open that takes it (a battle
// card fits only the memory store, which the strip does not show by default).
class ILootDropInventory
{
public:
    virtual ~ILootDropInventory() = default;
    virtual void OfferPlaceFor(GlobalEnums::CardType cardType) = 0;
};

} // namespace Cindervault::Dungeon
