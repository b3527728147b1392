/*
 * Binds the table named LevelRooms to its row type through the TableConfigStorage base and adds a
 * lookup that gathers a level's rooms.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class LevelRoomsConfigStorage : public TableConfigStorage<LevelRoomsConfigStorage, Datas::LevelRoomConfigData>
{
public:
    std::string FileName() const override { return "LevelRooms"; }

    std::vector<Datas::LevelRoomConfigData> GetLevelRooms(int level) const;
};

} // namespace Cindervault::Storages
