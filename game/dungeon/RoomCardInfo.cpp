/*
 * Reads the card type and the pass dialogue from a room's content by trying the two card-bearing
 * types in turn.
 */
#include "game/dungeon/RoomCardInfo.h"

#include "game/data/LevelRoomDatas.h"

namespace Cindervault::Dungeon
{

std::optional<RoomCardInfo> RoomCardInfo::Of(const Storages::Datas::LevelRoomTypeInfo* info)
{
    // A null info fails both casts and ends as nullopt.
    if (const auto* simple = dynamic_cast<const Storages::Datas::LevelRoomTypeCardSimple*>(info))
        return RoomCardInfo{simple->card_type, simple->room_pass_dialogue_id};
    if (const auto* group = dynamic_cast<const Storages::Datas::LevelRoomTypeCardGroup*>(info))
        return RoomCardInfo{group->card_type, group->room_pass_dialogue_id};
    return std::nullopt;
}

} // namespace Cindervault::Dungeon
