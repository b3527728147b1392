/*
 * Describes one room row and the record kinds its room_type_info can hold. The field lists are
 * X-macros of type, name and optional default, expanded inside the struct that owns them.
 * LevelRoomTypeInfoJsonConverter picks the kind from the keys present in the cell, so the field
 * names here and the key tests there must change together.
 */
#pragma once

#include "game/data/RandomizationDatas.h"
#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

// Not abstract: a room whose keys match no richer kind holds just its type.
#define CV_FIELDS_LEVEL_ROOM_TYPE_INFO(X) X(GlobalEnums::RoomType, room_type, GlobalEnums::RoomType::None)

struct LevelRoomTypeInfo
{
    // Makes the type polymorphic, so code that holds only the base pointer can find the real kind
    // with dynamic_cast.
    virtual ~LevelRoomTypeInfo() = default;
    CV_RECORD_FIELDS(LevelRoomTypeInfo, CV_FIELDS_LEVEL_ROOM_TYPE_INFO)
};

// The keys card_type and card_id select this kind. They are tested before card_groups, so a room
// that has both card_id and card_groups becomes a simple one. The default drop_id is a list
// holding one 0, not an empty list.
#define CV_FIELDS_LEVEL_ROOM_TYPE_CARD_SIMPLE(X)                                                             \
    X(GlobalEnums::RoomCardType, card_type, static_cast<GlobalEnums::RoomCardType>(0))                       \
    X(std::vector<int>, drop_id, {0})                                                                        \
    X(std::vector<CardRandomizationData>, card_id)                                                           \
    X(std::vector<CardRandomizationData>, card_level)                                                        \
    X(int, room_pass_dialogue_id, -1)

struct LevelRoomTypeCardSimple : LevelRoomTypeInfo
{
    CV_DERIVED_RECORD_FIELDS(LevelRoomTypeCardSimple, LevelRoomTypeInfo,
                             CV_FIELDS_LEVEL_ROOM_TYPE_CARD_SIMPLE)
};

// Selected by card_type with card_groups, and only when card_id is absent.
#define CV_FIELDS_LEVEL_ROOM_TYPE_CARD_GROUP(X)                                                              \
    X(GlobalEnums::RoomCardType, card_type, static_cast<GlobalEnums::RoomCardType>(0))                       \
    X(std::vector<CardGroupRandomizationData>, card_groups)                                                  \
    X(int, room_pass_dialogue_id, -1)

struct LevelRoomTypeCardGroup : LevelRoomTypeInfo
{
    CV_DERIVED_RECORD_FIELDS(LevelRoomTypeCardGroup, LevelRoomTypeInfo, CV_FIELDS_LEVEL_ROOM_TYPE_CARD_GROUP)
};

// The key altar_type selects this kind ahead of the campfire, so an altar may carry small_image
// without being taken for one.
#define CV_FIELDS_LEVEL_ROOM_TYPE_ALTAR(X)                                                                   \
    X(GlobalEnums::RoomAltarType, altar_type, GlobalEnums::RoomAltarType::None)                              \
    X(std::string, small_image)

struct LevelRoomTypeAltar : LevelRoomTypeInfo
{
    CV_DERIVED_RECORD_FIELDS(LevelRoomTypeAltar, LevelRoomTypeInfo, CV_FIELDS_LEVEL_ROOM_TYPE_ALTAR)
};

// The key small_image is what selects a campfire; an object with desc_override alone is read as a
// plain LevelRoomTypeInfo.
#define CV_FIELDS_LEVEL_ROOM_TYPE_CAMPFIRE(X)                                                                \
    X(std::string, small_image)                                                                              \
    X(std::string, desc_override)

struct LevelRoomTypeCampfire : LevelRoomTypeInfo
{
    CV_DERIVED_RECORD_FIELDS(LevelRoomTypeCampfire, LevelRoomTypeInfo, CV_FIELDS_LEVEL_ROOM_TYPE_CAMPFIRE)
};

#define CV_FIELDS_ROOM_ARROW_DATA(X)                                                                         \
    X(GlobalEnums::DirectionType, arrow_type, GlobalEnums::DirectionType::None)                              \
    X(int, arrow_room_id, 0)

struct RoomArrowData
{
    // Differs from the default arrow_room_id of 0, so an arrow left at its defaults does not match
    // it.
    static constexpr int NextLevelRoomIndex = -1;
    CV_RECORD_FIELDS(RoomArrowData, CV_FIELDS_ROOM_ARROW_DATA)
};

// Several rows may share a level_id, and GetLevelRooms gathers them. The room_type_info pointer
// starts null, and copies of a row share one const record instead of cloning it.
#define CV_FIELDS_LEVEL_ROOM_CONFIG_DATA(X)                                                                  \
    X(int, level_id, 0)                                                                                      \
    X(int, room_id, 0)                                                                                       \
    X(std::shared_ptr<const LevelRoomTypeInfo>, room_type_info)                                              \
    X(std::string, room_back_key)                                                                            \
    X(std::string, card_back_key)                                                                            \
    X(std::vector<RoomArrowData>, arrows)

struct LevelRoomConfigData
{
    CV_RECORD_FIELDS(LevelRoomConfigData, CV_FIELDS_LEVEL_ROOM_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
