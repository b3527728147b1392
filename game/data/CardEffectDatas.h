#pragma once

#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <optional>
#include <string>

// What battle cards and potions do. The kind of each effect is picked from the keys of its JSON object.
namespace Cindervault::Storages::Datas
{

struct CardDebuffData
{
    CardDebuffData() = default;
    CardDebuffData(GlobalEnums::DebuffType debuffType, std::string debuffValue, int debuffDuration,
                   float debuffFrequency, float debuffChance)
        : debuff_type(debuffType), debuff_value(std::move(debuffValue)), debuff_duration(debuffDuration),
          debuff_frequency(debuffFrequency), debuff_chance(debuffChance)
    {
    }
    virtual ~CardDebuffData() = default;

    GlobalEnums::DebuffType debuff_type = GlobalEnums::DebuffType::None;
    // Read as a whole number, a decimal number or a large number, as the debuff type needs.
    std::string debuff_value;
    int debuff_duration = 0; // turns
    float debuff_frequency = 0;
    float debuff_chance = 0;
};

struct CardModifiedDebuffData : CardDebuffData
{
    using CardDebuffData::CardDebuffData;
    float damage_modifier = 0;
};

struct CardAttributeCostInfo
{
    GlobalEnums::PlayerAttributeType attribute_type = GlobalEnums::PlayerAttributeType::None;
    std::string attribute_value; // large number
};

struct CardMemoryInfo
{
    virtual ~CardMemoryInfo() = default;
};

struct MonsterDebuffInfo : CardMemoryInfo
{
    std::shared_ptr<const CardDebuffData> debuff_data; // may be a CardModifiedDebuffData
};

struct PlayerBuffInfo : CardMemoryInfo
{
    std::optional<CardDebuffData> buff_data; // JSON key "player_buff_data"
};

struct PlayerAttackInfo : CardMemoryInfo
{
    int attacks_count = 0;
    float damage_modifier = 0; // applied to the hero's attack
};

struct DealDamageInfo : CardMemoryInfo
{
    int attacks_count = 0;
    std::string damage_value; // large number, used instead of the hero's attack
};

struct EquipmentLooseInfo : CardMemoryInfo
{
    GlobalEnums::CardType equipment_type = GlobalEnums::CardType::None;
    int amount = 1;
    int chain_id = -1;
    std::optional<CardDebuffData> debuff_data;
};

struct RestorativeInfo : CardMemoryInfo
{
    bool player_targeted = false;
};

struct CardPotionInfo
{
    virtual ~CardPotionInfo() = default;
};

struct CardPotionAttributeInfo : CardPotionInfo
{
    GlobalEnums::PlayerAttributeType attribute_type = GlobalEnums::PlayerAttributeType::None;
    std::string potion_value; // large number
};

struct CardPotionDebuffInfo : CardPotionInfo
{
    std::shared_ptr<const CardDebuffData> debuff_data; // may be a CardModifiedDebuffData
};

} // namespace Cindervault::Storages::Datas
