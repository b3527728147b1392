/*
 * Maps altar, potion, perk and drop zone values to the matching value of another enum through
 * explicit switches. The functions are stateless and constexpr, so they can be called in any order
 * and also in constant expressions. Each switch names the pairs it supports and sends everything
 * else to its default, which means an unmapped input gives an ordinary enum value and no error.
 * The two perk and zone conversions are inverses for their three pairs and have to be changed
 * together.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"

// Fixed conversions between enums. Values outside a mapping (a newer table's, too) fall to the default
// named for each conversion.
namespace Cindervault::Utils
{

// The switches match members by meaning, because equal names do not share numbers across these
// enums: Mana is 3 in RoomAltarType but 2 in PlayerAttributeType. A plain cast of the altar's Mana
// would therefore give Energy.
class EnumExtensions
{
public:
    // Health is both the real answer for a Health altar and the fallback, so None, Random and
    // unknown values also come back as Health. A caller that must tell these apart has to check
    // altarType first.
    static constexpr GlobalEnums::PlayerAttributeType ToPlayerAttribute(GlobalEnums::RoomAltarType altarType)
    {
        using GlobalEnums::PlayerAttributeType;
        using GlobalEnums::RoomAltarType;
        switch (altarType)
        {
        case RoomAltarType::Energy:
            return PlayerAttributeType::Energy;
        case RoomAltarType::Mana:
            return PlayerAttributeType::Mana;
        default:
            return PlayerAttributeType::Health;
        }
    }

    // Poison has an effect of its own (PotionPoison) but none is shown for it here.
    static constexpr GlobalEnums::EffectType ToEffectType(GlobalEnums::CardPotionType potionType)
    {
        using GlobalEnums::CardPotionType;
        using GlobalEnums::EffectType;
        switch (potionType)
        {
        case CardPotionType::Heal:
            return EffectType::PotionHeal;
        case CardPotionType::Mana:
            return EffectType::PotionMana;
        case CardPotionType::Energy:
            return EffectType::PotionEnergy;
        // None, Poison and unknown values end here, so a caller sees None for a potion that has no
        // mapped effect.
        default:
            return EffectType::None;
        }
    }

    // Unlike ToPlayerAttribute, this lists Health explicitly and falls back to None. A Random
    // altar thus gives the Health attribute there but no effect here. Altars share the potion
    // effects: Health, Mana and Energy (2, 3, 4) become PotionHeal, PotionMana and PotionEnergy
    // (10, 11, 12).
    static constexpr GlobalEnums::EffectType ToEffectType(GlobalEnums::RoomAltarType altarType)
    {
        using GlobalEnums::EffectType;
        using GlobalEnums::RoomAltarType;
        switch (altarType)
        {
        case RoomAltarType::Health:
            return EffectType::PotionHeal;
        case RoomAltarType::Mana:
            return EffectType::PotionMana;
        case RoomAltarType::Energy:
            return EffectType::PotionEnergy;
        default:
            return EffectType::None;
        }
    }

    // The perks that add places to an inventory container, and back.
    static constexpr GlobalEnums::DropZoneType ToZoneType(GlobalEnums::PlayerPerkType perkType)
    {
        using GlobalEnums::DropZoneType;
        using GlobalEnums::PlayerPerkType;
        // The three mapped pairs happen to have equal numbers (2, 3 and 4), yet a cast could not
        // replace the switch: Explorer is 5 and would turn into the Player zone, while here it
        // becomes None.
        switch (perkType)
        {
        case PlayerPerkType::HeavyWeight:
            return DropZoneType::Backpack;
        case PlayerPerkType::Stocktaking:
            return DropZoneType::Pouch;
        case PlayerPerkType::Genius:
            return DropZoneType::Memory;
        default:
            return DropZoneType::None;
        }
    }

    // ToPerkType(ToZoneType(perk)) returns the same perk for HeavyWeight, Stocktaking and Genius.
    // Any other perk comes back as None, so the round trip loses it. A pair added to one switch
    // only would break this symmetry.
    static constexpr GlobalEnums::PlayerPerkType ToPerkType(GlobalEnums::DropZoneType zoneType)
    {
        using GlobalEnums::DropZoneType;
        using GlobalEnums::PlayerPerkType;
        switch (zoneType)
        {
        case DropZoneType::Backpack:
            return PlayerPerkType::HeavyWeight;
        case DropZoneType::Pouch:
            return PlayerPerkType::Stocktaking;
        case DropZoneType::Memory:
            return PlayerPerkType::Genius;
        default:
            return PlayerPerkType::None;
        }
    }
};

} // namespace Cindervault::Utils
