/*
 * Finds a player level's row by scanning the table, either by exact match or by smallest distance.
 */
#include "game/data/PlayerProfileConfigStorage.h"

#include <cstdlib>

namespace Cindervault::Storages
{

const Datas::PlayerLevelConfigData* PlayerProfileConfigStorage::GetLevelConfig(int level) const
{
    for (const auto& row : Table(FileName()))
        if (row.level == level)
            return &row;
    return nullptr;
}

const Datas::PlayerLevelConfigData* PlayerProfileConfigStorage::GetNearestLevelConfig(int level) const
{
    const Datas::PlayerLevelConfigData* nearest = nullptr;
    // Widening before the subtraction keeps extreme int levels from overflowing.
    auto distance = [level](const Datas::PlayerLevelConfigData& row)
    { return std::abs(static_cast<long long>(row.level) - level); };
    // The strict comparison keeps the earlier row on a tie: for level 3 with rows 1 and 5, the
    // first listed wins.
    for (const auto& row : Table(FileName()))
        if (!nearest || distance(row) < distance(*nearest))
            nearest = &row;
    return nearest;
}

} // namespace Cindervault::Storages
