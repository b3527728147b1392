#pragma once

#include <cstdint>

namespace Cindervault::Tutorial
{

// A point inside a running tutorial at which a piece of locked interface is released. Never stored.
// UnlockPlayerZone and UnlockCampfire share 4 on purpose: reaching either releases every lock on either.
enum class TutorialFlowPoint : std::int32_t
{
    None = 0,
    UnlockPouch = 1,
    UnlockPouchDropZone = 2,
    UnlockMemory = 3,
    UnlockPlayerZone = 4,
    UnlockCampfire = 4,
    UnlockDebuffItem = 5,
    UnlockStatsAndPerks = 6,
    UnlockDiscardZone = 7,
    UnlockUltimate = 8,
};

} // namespace Cindervault::Tutorial
