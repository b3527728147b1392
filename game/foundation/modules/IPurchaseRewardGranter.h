#pragma once

#include "engine/async/Task.h"

namespace Cindervault::Utils::Modules
{

// Grants what a store order bought when no buyer waits for it: an order the store delivers again after
// the game was closed in the middle of a purchase. The player has paid, so the crystals must arrive.
class IPurchaseRewardGranter
{
public:
    virtual ~IPurchaseRewardGranter() = default;
    // Adds the crystals to the hero once the hero is loaded and saves; true once the save file holds them,
    // false when they could not be saved.
    virtual Engine::Task<bool> GrantCrystals(int crystals) = 0;
};

} // namespace Cindervault::Utils::Modules
