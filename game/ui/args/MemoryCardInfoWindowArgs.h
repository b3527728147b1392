#pragma once

#include "game/ui/IUIWindowArgs.h"

namespace Cindervault::UI
{

// The battle card to show at full size, by its row id in the battle-card table.
struct MemoryCardInfoWindowArgs : IUIWindowArgs
{
    explicit MemoryCardInfoWindowArgs(int cardId) : CardId(cardId) {}

    int CardId = 0;
};

} // namespace Cindervault::UI
