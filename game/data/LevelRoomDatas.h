#pragma once

#include "game/data/RandomizationDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

// Not abstract: a room whose keys match no richer kind holds just its type.
struct LevelRoomTypeInfo
{
    virtual ~LevelRoomTypeInfo() = default;

    GlobalEnums::RoomType room_type = GlobalEnums::RoomType::None;
};

struct LevelRoomTypeCardSimple : LevelRoomTypeInfo
{
    GlobalEnums::RoomCardType card_type = static_cast<GlobalEnums::RoomCardType>(0);
    std::vector<int> drop_id = {0};
    std::vector<CardRandomizationData> card_id;
    std::vector<CardRandomizationData> card_level;
    int room_pass_dialogue_id = -1;
};

struct LevelRoomTypeCardGroup : LevelRoomTypeInfo
{
    GlobalEnums::RoomCardType card_type = static_cast<GlobalEnums::RoomCardType>(0);
    std::vector<CardGroupRandomizationData> card_groups;
    int room_pass_dialogue_id = -1;
};

struct LevelRoomTypeAltar : LevelRoomTypeInfo
{
    GlobalEnums::RoomAltarType altar_type = GlobalEnums::RoomAltarType::None;
    std::string small_image;
};

struct LevelRoomTypeCampfire : LevelRoomTypeInfo
{
    std::string small_image;
    std::string desc_override;
};

struct RoomArrowData
{
    static constexpr int NextLevelRoomIndex = -1;

    GlobalEnums::DirectionType arrow_type = GlobalEnums::DirectionType::None;
    int arrow_room_id = 0;
};

struct LevelRoomConfigData
{
    int level_id = 0;
    int room_id = 0;
    std::shared_ptr<const LevelRoomTypeInfo> room_type_info;
    std::string room_back_key;
    std::string card_back_key;
    std::vector<RoomArrowData> arrows;
};

} // namespace Cindervault::Storages::Datas
