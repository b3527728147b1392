/*
 * Carries one number, the new level, to the window opened with it.
 */
#pragma once

#include "game/ui/IUIWindowArgs.h"

namespace Cindervault::UI
{

struct LevelUpWindowArgs : IUIWindowArgs
{
    explicit LevelUpWindowArgs(int newLevel) : NewLevel(newLevel) {}

    int NewLevel = 0;
};

} // namespace Cindervault::UI
