/*
 * Scans the whole table and returns copies of the rows with the given level_id, in table order, or
 * none.
 */
#include "game/data/LevelRoomsConfigStorage.h"

namespace Cindervault::Storages
{

std::vector<Datas::LevelRoomConfigData> LevelRoomsConfigStorage::GetLevelRooms(int level) const
{
    std::vector<Datas::LevelRoomConfigData> result;
    for (const auto& row : Table(FileName()))
        if (row.level_id == level)
            result.push_back(row);
    return result;
}

} // namespace Cindervault::Storages
