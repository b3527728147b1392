#pragma once

#include "game/foundation/GlobalEnums.h"

#include <optional>

namespace Cindervault::Storages::Datas
{
struct LevelRoomTypeInfo;
}

namespace Cindervault::Dungeon
{

// What the two kinds of card room (one card drawn from chains and levels, or from a list of groups) have in
// common: the kind of card turned up on the table and the dialogue shown once the room is passed.
struct RoomCardInfo
{
    GlobalEnums::RoomCardType CardType = GlobalEnums::RoomCardType::RandomMonster;
    int RoomPassDialogueId = -1;

    // None for a room that turns up no card (altar, campfire, a bare row) or has no content at all.
    static std::optional<RoomCardInfo> Of(const Storages::Datas::LevelRoomTypeInfo* info);
};

} // namespace Cindervault::Dungeon
