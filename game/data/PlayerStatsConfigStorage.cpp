/*
 * Returns a pointer to the first row matching both the stat type and the exact stat level, or null
 * if none does.
 */
#include "game/data/PlayerStatsConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::PlayerStatConfigData*
PlayerStatsConfigStorage::GetStatConfig(GlobalEnums::PlayerStatType statType, int statLevel) const
{
    for (const auto& row : Table(FileName()))
        if (row.stat_type == statType && row.stat_level == statLevel)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
