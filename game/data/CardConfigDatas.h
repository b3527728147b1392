#pragma once

#include "game/data/CardEffectDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

// The rows of the ten card tables. Large numbers (attack, health, prices...) are large-number strings.
namespace Cindervault::Storages::Datas
{

struct CardConfigData
{
    virtual ~CardConfigData() = default;

    int id = 0;
    int level = 0;
    int chain_id = 0;      // rows of one chain are the same card at different levels
    std::string image_key; // also the stem of the card's text keys
};

struct CardMonsterConfigData : CardConfigData
{
    std::string atk;
    std::string hp;
    std::string def;
    int escape_chance = 0;
    std::vector<CardDebuffData> abilities; // never a derived debuff kind
};

struct BossRootDependentDialogueData
{
    std::string root_key;
    std::vector<int> dialogue_id;
};

struct BossDialogueRootData
{
    std::string dialogue_phrase_key;
    std::string impact_key;
    std::string floating_message_key;
};

struct BossDialogueImpactData
{
    virtual ~BossDialogueImpactData() = default;

    std::string impact_key;
    std::string root_key;
};

struct BossDialogueImpactPlayerDebuff : BossDialogueImpactData
{
    std::vector<CardDebuffData> player_debuff;
};

struct BossDialogueImpactStatChange : BossDialogueImpactData
{
    std::vector<GlobalEnums::GeneralStatType> stat_type;
    std::vector<std::string> stat_value; // parallel to stat_type
};

struct CardBossConfigData : CardMonsterConfigData
{
    int start_dialogue_id = 0;
    std::vector<int> return_dialogue_ids;
    std::vector<BossRootDependentDialogueData> final_dialogue_ids;
    std::vector<BossRootDependentDialogueData> player_death_dialogue_ids;
    std::vector<BossDialogueRootData> roots_data;
    std::string default_root_key;
    std::vector<std::shared_ptr<const BossDialogueImpactData>> impacts_data;
};

struct CardWeaponConfigData : CardConfigData
{
    std::string atk;
    GlobalEnums::CardWeaponSubtype subtype = GlobalEnums::CardWeaponSubtype::None;
    GlobalEnums::CardRarityType rarity_type = GlobalEnums::CardRarityType::None;
    GlobalEnums::CardHandType hand_type = GlobalEnums::CardHandType::None;
    GlobalEnums::PlayerClassType player_class = GlobalEnums::PlayerClassType::Any;
    std::string price;
};

struct CardArmorConfigData : CardConfigData
{
    std::string def;
    std::string hp;
    GlobalEnums::CardRarityType rarity_type = GlobalEnums::CardRarityType::None;
    GlobalEnums::CardBodyType body_type = GlobalEnums::CardBodyType::None;
    GlobalEnums::PlayerClassType player_class = GlobalEnums::PlayerClassType::Any;
    std::string price;
};

struct CardChestConfigData : CardConfigData
{
    // A chest's 0 is no grade; the table is expected to set one.
    GlobalEnums::CardChestType chest_type = static_cast<GlobalEnums::CardChestType>(0);
    std::vector<int> drop_id;
};

struct CardNpcConfigData : CardConfigData
{
    int first_meet_dialogue_id = 0;
    std::vector<int> greet_dialogue_ids;
    int seller_id = 0;
    std::string name_key;
};

struct CardPotionConfigData : CardConfigData
{
    GlobalEnums::CardPotionType potion_type = GlobalEnums::CardPotionType::None;
    std::shared_ptr<const CardPotionInfo> potion_info;
    std::string price;
};

struct CardSpellConfigData : CardConfigData
{
    GlobalEnums::CardSpellType spell_type = GlobalEnums::CardSpellType::None;
    std::string spell_value;
    std::vector<CardAttributeCostInfo> spell_cost_info;
    std::string price;
};

struct CardMemoryConfigData : CardConfigData
{
    GlobalEnums::CardMemorySubtype memory_subtype = GlobalEnums::CardMemorySubtype::None;
    bool consumable = false;
    float trigger_chance = 0; // percent, before bonuses
    std::shared_ptr<const CardMemoryInfo> memory_info;
    std::vector<CardAttributeCostInfo> cost_info;
    GlobalEnums::EffectType effect_type = GlobalEnums::EffectType::None;
};

struct CardJunkConfigData : CardConfigData
{
    std::string price;
};

} // namespace Cindervault::Storages::Datas
