#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <string>
#include <vector>

namespace Cindervault::UI
{

// The debuffs on the monster, as the monster debuffs window lists them: the type (icon, title and
// description), the value the description shows (the damage of a damage-over-time kind, else the record's
// value) and the turns left. Taken when the window opens; a monster's debuffs change only at its turn end,
// which never comes while a window is open.
class MonsterDebuffsWindowArgs : public IUIWindowArgs
{
public:
    struct Entry
    {
        GlobalEnums::DebuffType DebuffType = GlobalEnums::DebuffType::None;
        std::string Value;
        int TurnsLeft = 0;
    };

    explicit MonsterDebuffsWindowArgs(std::vector<Entry> monsterDebuffs)
        : MonsterDebuffs(std::move(monsterDebuffs))
    {
    }

    std::vector<Entry> MonsterDebuffs;
};

} // namespace Cindervault::UI
