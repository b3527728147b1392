/*
 * Holds the plain records that describe what battle cards and potions do, such as dealing damage,
 * applying debuffs or changing attributes. A field list gives the type, name and, for some fields,
 * the default, and the struct after it hands the list to a record macro, so declaration and table
 * key share one source. Effects derive from CardMemoryInfo or CardPotionInfo, two empty
 * polymorphic bases, so a holder of a base pointer can find the kind with dynamic_cast. Debuffs
 * are separate records that effects hold by shared pointer or optional value.
 */
#pragma once

#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <optional>
#include <string>

// What battle cards and potions do. The kind of each effect is picked from the keys of its JSON object.
namespace Cindervault::Storages::Datas
{

// The constructor of CardDebuffData names these same five fields. Renaming or removing one here
// breaks it, and an added one keeps its default until the constructor takes it too.
#define CV_FIELDS_CARD_DEBUFF_DATA(X)                                                                        \
    X(GlobalEnums::DebuffType, debuff_type, GlobalEnums::DebuffType::None)                                   \
    X(std::string, debuff_value)                                                                             \
    X(int, debuff_duration, 0) /* turns */                                                                   \
    X(float, debuff_frequency, 0)                                                                            \
    X(float, debuff_chance, 0)

struct CardDebuffData
{
    // The constructor below suppresses the implicit default one, which is needed to create an
    // empty record and fill it field by field.
    CardDebuffData() = default;
    CardDebuffData(GlobalEnums::DebuffType debuffType, std::string debuffValue, int debuffDuration,
                   float debuffFrequency, float debuffChance)
        : debuff_type(debuffType), debuff_value(std::move(debuffValue)), debuff_duration(debuffDuration),
          debuff_frequency(debuffFrequency), debuff_chance(debuffChance)
    {
    }
    // Makes the type polymorphic, so a pointer to it may hold a CardModifiedDebuffData and be cast
    // back. Declaring it also suppresses the implicit move operations, so moving a CardDebuffData
    // copies its string.
    virtual ~CardDebuffData() = default;
    // debuff_value is read as a whole number, a decimal number or a large number, as the debuff type needs.
    CV_RECORD_FIELDS(CardDebuffData, CV_FIELDS_CARD_DEBUFF_DATA)
};

#define CV_FIELDS_CARD_MODIFIED_DEBUFF_DATA(X) X(float, damage_modifier, 0)

// The inherited constructors set just the five base fields, so damage_modifier has to be assigned
// afterwards. Copying this into a CardDebuffData value slices damage_modifier off, which is why a
// field that may hold this kind must be a pointer.
struct CardModifiedDebuffData : CardDebuffData
{
    using CardDebuffData::CardDebuffData;
    CV_DERIVED_RECORD_FIELDS(CardModifiedDebuffData, CardDebuffData, CV_FIELDS_CARD_MODIFIED_DEBUFF_DATA)
};

#define CV_FIELDS_CARD_ATTRIBUTE_COST_INFO(X)                                                                \
    X(GlobalEnums::PlayerAttributeType, attribute_type, GlobalEnums::PlayerAttributeType::None)              \
    X(std::string, attribute_value) /* large number */

struct CardAttributeCostInfo
{
    CV_RECORD_FIELDS(CardAttributeCostInfo, CV_FIELDS_CARD_ATTRIBUTE_COST_INFO)
};

// Has no data of its own. Without the virtual destructor, dynamic_cast from this base would not
// compile and deleting an effect through it would be undefined.
struct CardMemoryInfo
{
    virtual ~CardMemoryInfo() = default;
};

// The pointer keeps the derived debuff whole, but it is null until something sets it.
#define CV_FIELDS_MONSTER_DEBUFF_INFO(X)                                                                     \
    X(std::shared_ptr<const CardDebuffData>, debuff_data) /* may be a CardModifiedDebuffData */

struct MonsterDebuffInfo : CardMemoryInfo
{
    CV_RECORD_FIELDS(MonsterDebuffInfo, CV_FIELDS_MONSTER_DEBUFF_INFO)
};

struct PlayerBuffInfo : CardMemoryInfo
{
    // A buff reuses the debuff record. It is held by value, so it cannot carry the damage_modifier
    // of the derived kind, and an empty optional means no buff.
    std::optional<CardDebuffData> buff_data;

    // The one field whose table key differs from its name.
    template <typename Visit> static void VisitFields(Visit&& visit)
    {
        // The visitor receives a pointer to member rather than a value, so this needs no instance
        // and can be static.
        visit(std::string_view("player_buff_data"), &PlayerBuffInfo::buff_data);
    }
};

#define CV_FIELDS_PLAYER_ATTACK_INFO(X)                                                                      \
    X(int, attacks_count, 0)                                                                                 \
    X(float, damage_modifier, 0) /* applied to the hero's attack */

struct PlayerAttackInfo : CardMemoryInfo
{
    CV_RECORD_FIELDS(PlayerAttackInfo, CV_FIELDS_PLAYER_ATTACK_INFO)
};

#define CV_FIELDS_DEAL_DAMAGE_INFO(X)                                                                        \
    X(int, attacks_count, 0)                                                                                 \
    X(std::string, damage_value) /* large number, used instead of the hero's attack */

struct DealDamageInfo : CardMemoryInfo
{
    CV_RECORD_FIELDS(DealDamageInfo, CV_FIELDS_DEAL_DAMAGE_INFO)
};

// The defaults are not all zero: amount starts at 1, and chain_id at -1, which keeps an unset
// chain apart from chain 0.
#define CV_FIELDS_EQUIPMENT_LOOSE_INFO(X)                                                                    \
    X(GlobalEnums::CardType, equipment_type, GlobalEnums::CardType::None)                                    \
    X(int, amount, 1)                                                                                        \
    X(int, chain_id, -1)                                                                                     \
    X(std::optional<CardDebuffData>, debuff_data)

struct EquipmentLooseInfo : CardMemoryInfo
{
    CV_RECORD_FIELDS(EquipmentLooseInfo, CV_FIELDS_EQUIPMENT_LOOSE_INFO)
};

#define CV_FIELDS_RESTORATIVE_INFO(X) X(bool, player_targeted, false)

struct RestorativeInfo : CardMemoryInfo
{
    CV_RECORD_FIELDS(RestorativeInfo, CV_FIELDS_RESTORATIVE_INFO)
};

// A root separate from CardMemoryInfo, so the compiler rejects a potion effect where a battle card
// effect is expected.
struct CardPotionInfo
{
    virtual ~CardPotionInfo() = default;
};

#define CV_FIELDS_CARD_POTION_ATTRIBUTE_INFO(X)                                                              \
    X(GlobalEnums::PlayerAttributeType, attribute_type, GlobalEnums::PlayerAttributeType::None)              \
    X(std::string, potion_value) /* large number */

struct CardPotionAttributeInfo : CardPotionInfo
{
    CV_RECORD_FIELDS(CardPotionAttributeInfo, CV_FIELDS_CARD_POTION_ATTRIBUTE_INFO)
};

#define CV_FIELDS_CARD_POTION_DEBUFF_INFO(X)                                                                 \
    X(std::shared_ptr<const CardDebuffData>, debuff_data) /* may be a CardModifiedDebuffData */

struct CardPotionDebuffInfo : CardPotionInfo
{
    CV_RECORD_FIELDS(CardPotionDebuffInfo, CV_FIELDS_CARD_POTION_DEBUFF_INFO)
};

} // namespace Cindervault::Storages::Datas
