/*
 * Defines the row types of the card tables as structs whose fields come from X-macro lists. Each
 * list gives a field's type, its name and in some cases a default, and the struct passes the list
 * to CV_RECORD_FIELDS or CV_DERIVED_RECORD_FIELDS. Card rows share CardConfigData as their base,
 * and a derived row lists only its own additions. The boss row goes deepest: it extends the
 * monster row and holds dialogue records that carry root and impact keys.
 */
#pragma once

#include "game/data/CardEffectDatas.h"
#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

// The rows of the ten card tables. Large numbers (attack, health, prices...) are large-number strings.
namespace Cindervault::Storages::Datas
{

// Notes inside a list must be block comments: the backslashes join the lines before comments are
// removed, so a // comment would swallow the fields after it. A type with a comma outside
// parentheses, such as std::map<int, int>, would be split into two macro arguments and needs an
// alias first.
#define CV_FIELDS_CARD_CONFIG_DATA(X)                                                                        \
    X(int, id, 0)                                                                                            \
    X(int, level, 0)                                                                                         \
    X(int, chain_id, 0)       /* rows of one chain are the same card at different levels */                  \
    X(std::string, image_key) /* also the stem of the card's text keys */

struct CardConfigData
{
    // Makes the rows polymorphic: a row held as CardConfigData can be destroyed through that
    // pointer and told apart with dynamic_cast. Derived rows inherit this and need no destructor
    // of their own.
    virtual ~CardConfigData() = default;
    CV_RECORD_FIELDS(CardConfigData, CV_FIELDS_CARD_CONFIG_DATA)
};

// atk, hp and def are text, so they have to be parsed before they are compared: as strings, "9"
// sorts after "10".
#define CV_FIELDS_CARD_MONSTER_CONFIG_DATA(X)                                                                \
    X(std::string, atk)                                                                                      \
    X(std::string, hp)                                                                                       \
    X(std::string, def)                                                                                      \
    X(int, escape_chance, 0)                                                                                 \
    X(std::vector<CardDebuffData>, abilities) /* never a derived debuff kind */

// Also the base of CardBossConfigData, so a dynamic_cast to this type succeeds for a boss row too.
// Code that treats bosses apart has to test for the boss type first.
struct CardMonsterConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardMonsterConfigData, CardConfigData, CV_FIELDS_CARD_MONSTER_CONFIG_DATA)
};

// dialogue_id is a list despite its singular name, so one root key can carry several dialogues or
// none.
#define CV_FIELDS_BOSS_ROOT_DEPENDENT_DIALOGUE_DATA(X)                                                       \
    X(std::string, root_key)                                                                                 \
    X(std::vector<int>, dialogue_id)

struct BossRootDependentDialogueData
{
    CV_RECORD_FIELDS(BossRootDependentDialogueData, CV_FIELDS_BOSS_ROOT_DEPENDENT_DIALOGUE_DATA)
};

// Keys are plain strings here and in BossDialogueImpactData. These records hold no pointer or
// index to each other, so a renamed key has to be changed wherever the same text is used.
#define CV_FIELDS_BOSS_DIALOGUE_ROOT_DATA(X)                                                                 \
    X(std::string, dialogue_phrase_key)                                                                      \
    X(std::string, impact_key)                                                                               \
    X(std::string, floating_message_key)

struct BossDialogueRootData
{
    CV_RECORD_FIELDS(BossDialogueRootData, CV_FIELDS_BOSS_DIALOGUE_ROOT_DATA)
};

#define CV_FIELDS_BOSS_DIALOGUE_IMPACT_DATA(X)                                                               \
    X(std::string, impact_key)                                                                               \
    X(std::string, root_key)

struct BossDialogueImpactData
{
    // The boss row holds impacts through pointers to this base, so the concrete kind has to be
    // recovered with dynamic_cast. That needs at least one virtual member, and the destructor
    // provides it.
    virtual ~BossDialogueImpactData() = default;
    CV_RECORD_FIELDS(BossDialogueImpactData, CV_FIELDS_BOSS_DIALOGUE_IMPACT_DATA)
};

#define CV_FIELDS_BOSS_DIALOGUE_IMPACT_PLAYER_DEBUFF(X) X(std::vector<CardDebuffData>, player_debuff)

struct BossDialogueImpactPlayerDebuff : BossDialogueImpactData
{
    CV_DERIVED_RECORD_FIELDS(BossDialogueImpactPlayerDebuff, BossDialogueImpactData,
                             CV_FIELDS_BOSS_DIALOGUE_IMPACT_PLAYER_DEBUFF)
};

// Both lists need the same length, since entries pair up by index: with two types and the values
// "5" and "8", the second type gets "8".
#define CV_FIELDS_BOSS_DIALOGUE_IMPACT_STAT_CHANGE(X)                                                        \
    X(std::vector<GlobalEnums::GeneralStatType>, stat_type)                                                  \
    X(std::vector<std::string>, stat_value) /* parallel to stat_type */

struct BossDialogueImpactStatChange : BossDialogueImpactData
{
    CV_DERIVED_RECORD_FIELDS(BossDialogueImpactStatChange, BossDialogueImpactData,
                             CV_FIELDS_BOSS_DIALOGUE_IMPACT_STAT_CHANGE)
};

// impacts_data holds pointers because a vector of BossDialogueImpactData by value would slice off
// the fields of the derived kinds. The pointees are const, so rows that share an impact cannot
// change it for each other.
#define CV_FIELDS_CARD_BOSS_CONFIG_DATA(X)                                                                   \
    X(int, start_dialogue_id, 0)                                                                             \
    X(std::vector<int>, return_dialogue_ids)                                                                 \
    X(std::vector<BossRootDependentDialogueData>, final_dialogue_ids)                                        \
    X(std::vector<BossRootDependentDialogueData>, player_death_dialogue_ids)                                 \
    X(std::vector<BossDialogueRootData>, roots_data)                                                         \
    X(std::string, default_root_key)                                                                         \
    X(std::vector<std::shared_ptr<const BossDialogueImpactData>>, impacts_data)

struct CardBossConfigData : CardMonsterConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardBossConfigData, CardMonsterConfigData, CV_FIELDS_CARD_BOSS_CONFIG_DATA)
};

// subtype, rarity_type and hand_type default to None, but player_class defaults to Any, so a row
// that names no class is not tied to one.
#define CV_FIELDS_CARD_WEAPON_CONFIG_DATA(X)                                                                 \
    X(std::string, atk)                                                                                      \
    X(GlobalEnums::CardWeaponSubtype, subtype, GlobalEnums::CardWeaponSubtype::None)                         \
    X(GlobalEnums::CardRarityType, rarity_type, GlobalEnums::CardRarityType::None)                           \
    X(GlobalEnums::CardHandType, hand_type, GlobalEnums::CardHandType::None)                                 \
    X(GlobalEnums::PlayerClassType, player_class, GlobalEnums::PlayerClassType::Any)                         \
    X(std::string, price)

struct CardWeaponConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardWeaponConfigData, CardConfigData, CV_FIELDS_CARD_WEAPON_CONFIG_DATA)
};

// Differs from the weapon list in having def and hp instead of atk and body_type instead of
// hand_type, and it has no subtype.
#define CV_FIELDS_CARD_ARMOR_CONFIG_DATA(X)                                                                  \
    X(std::string, def)                                                                                      \
    X(std::string, hp)                                                                                       \
    X(GlobalEnums::CardRarityType, rarity_type, GlobalEnums::CardRarityType::None)                           \
    X(GlobalEnums::CardBodyType, body_type, GlobalEnums::CardBodyType::None)                                 \
    X(GlobalEnums::PlayerClassType, player_class, GlobalEnums::PlayerClassType::Any)                         \
    X(std::string, price)

struct CardArmorConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardArmorConfigData, CardConfigData, CV_FIELDS_CARD_ARMOR_CONFIG_DATA)
};

// drop_id is a list under a singular name, so one chest row can carry several ids.
#define CV_FIELDS_CARD_CHEST_CONFIG_DATA(X)                                                                  \
    X(GlobalEnums::CardChestType, chest_type, static_cast<GlobalEnums::CardChestType>(0))                    \
    X(std::vector<int>, drop_id)

struct CardChestConfigData : CardConfigData
{
    // A chest_type of 0 is no grade; the table is expected to set one.
    CV_DERIVED_RECORD_FIELDS(CardChestConfigData, CardConfigData, CV_FIELDS_CARD_CHEST_CONFIG_DATA)
};

// greet_dialogue_ids may be empty, so check it before picking a greeting. name_key is a key of its
// own, apart from the image_key inherited from the base.
#define CV_FIELDS_CARD_NPC_CONFIG_DATA(X)                                                                    \
    X(int, first_meet_dialogue_id, 0)                                                                        \
    X(std::vector<int>, greet_dialogue_ids)                                                                  \
    X(int, seller_id, 0)                                                                                     \
    X(std::string, name_key)

struct CardNpcConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardNpcConfigData, CardConfigData, CV_FIELDS_CARD_NPC_CONFIG_DATA)
};

// potion_info is null until something sets it, whatever potion_type says, so test the pointer
// before reading through it.
#define CV_FIELDS_CARD_POTION_CONFIG_DATA(X)                                                                 \
    X(GlobalEnums::CardPotionType, potion_type, GlobalEnums::CardPotionType::None)                           \
    X(std::shared_ptr<const CardPotionInfo>, potion_info)                                                    \
    X(std::string, price)

struct CardPotionConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardPotionConfigData, CardConfigData, CV_FIELDS_CARD_POTION_CONFIG_DATA)
};

// spell_cost_info is a list, so a spell can have no cost entry, one or several.
#define CV_FIELDS_CARD_SPELL_CONFIG_DATA(X)                                                                  \
    X(GlobalEnums::CardSpellType, spell_type, GlobalEnums::CardSpellType::None)                              \
    X(std::string, spell_value)                                                                              \
    X(std::vector<CardAttributeCostInfo>, spell_cost_info)                                                   \
    X(std::string, price)

struct CardSpellConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardSpellConfigData, CardConfigData, CV_FIELDS_CARD_SPELL_CONFIG_DATA)
};

// A trigger_chance of 25 means 25 in 100, so a roll between 0 and 1 has to be compared with 0.25.
// memory_info can be null, and unlike the weapon, armor, potion, spell and junk rows this one has
// no price.
#define CV_FIELDS_CARD_MEMORY_CONFIG_DATA(X)                                                                 \
    X(GlobalEnums::CardMemorySubtype, memory_subtype, GlobalEnums::CardMemorySubtype::None)                  \
    X(bool, consumable, false)                                                                               \
    X(float, trigger_chance, 0) /* percent, before bonuses */                                                \
    X(std::shared_ptr<const CardMemoryInfo>, memory_info)                                                    \
    X(std::vector<CardAttributeCostInfo>, cost_info)                                                         \
    X(GlobalEnums::EffectType, effect_type, GlobalEnums::EffectType::None)

struct CardMemoryConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardMemoryConfigData, CardConfigData, CV_FIELDS_CARD_MEMORY_CONFIG_DATA)
};

// price is declared separately in each row type that has one and not in the base, so code holding
// a CardConfigData has to cast to the concrete row to read it.
#define CV_FIELDS_CARD_JUNK_CONFIG_DATA(X) X(std::string, price)

struct CardJunkConfigData : CardConfigData
{
    CV_DERIVED_RECORD_FIELDS(CardJunkConfigData, CardConfigData, CV_FIELDS_CARD_JUNK_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
