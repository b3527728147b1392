#pragma once

#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

struct QuestConfigDetails
{
    virtual ~QuestConfigDetails() = default;
};

struct PassRoomsDetails : QuestConfigDetails
{
    int rooms_amount = 0;
};

struct PassSpecificRoomsDetails : QuestConfigDetails
{
    std::vector<int> rooms_id;
    bool is_single_room = false;
};

struct CollectItemDetails : QuestConfigDetails
{
    GlobalEnums::CardType item_type = GlobalEnums::CardType::None;
    std::vector<GlobalEnums::DropZoneType> target_drop_zones;
    std::vector<int> items_id;
    int item_amount = 0;
};

struct KillMonsterDetails : QuestConfigDetails
{
    std::vector<int> monster_chain_id;
    int monster_amount = 0;
};

struct SpendResourceDetails : QuestConfigDetails
{
    GlobalEnums::ResourceType resource_type = GlobalEnums::ResourceType::None;
    std::string spend_amount; // large number
};

struct LevelUpDetails : QuestConfigDetails
{
    int player_level = 0;
};

struct QuestConfigData
{
    int quest_id = 0;
    int next_quest_id = 0; // -1 for none
    std::string title_key;
    std::string desc_key;
    int reward_drop_id = 0;
    std::shared_ptr<const QuestConfigDetails> details;
};

} // namespace Cindervault::Storages::Datas
