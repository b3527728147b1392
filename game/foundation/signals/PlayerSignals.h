/*
 * Defines the data of player events: attributes, resources, equipment, stats, level, perks,
 * debuffs and ultimate progress. Several of them name only what changed, so their handlers must
 * fetch the new value themselves; others bring an amount, a turn count or a progress value along.
 * Nothing is validated on construction, so ranges and permitted values are up to whoever fires the
 * signal.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/foundation/signals/IGameSignal.h"

#include <string>
#include <utility>

namespace Cindervault::GameEvents
{

class PlayerDeathSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerDeathSignal";
};

// Says which attribute changed but not its new value.
class AttributeChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "AttributeChangedSignal";
    explicit AttributeChangedSignal(GlobalEnums::PlayerAttributeType changedAttribute)
        : ChangedAttribute(changedAttribute)
    {
    }
    GlobalEnums::PlayerAttributeType ChangedAttribute;
};

// Same data as AttributeChangedSignal, but a type of its own, so that a change of the maximum can
// be handled apart.
class MaxAttributeChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "MaxAttributeChangedSignal";
    explicit MaxAttributeChangedSignal(GlobalEnums::PlayerAttributeType changedAttribute)
        : ChangedAttribute(changedAttribute)
    {
    }
    GlobalEnums::PlayerAttributeType ChangedAttribute;
};

class NextMoveAttributeChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "NextMoveAttributeChangedSignal";
    // The text is taken by value and then moved, so a temporary string reaches the field without
    // its characters being copied.
    NextMoveAttributeChangedSignal(GlobalEnums::PlayerAttributeType attributeType, std::string value)
        : AttributeType(attributeType), Value(std::move(value))
    {
    }
    GlobalEnums::PlayerAttributeType AttributeType;
    std::string Value; // large-number string
};

// The amount is a difference and not a total: a fall from 100 to 70 is a change of -30. A handler
// that shows the total has to look it up.
class ResourceChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "ResourceChangedSignal";
    ResourceChangedSignal(GlobalEnums::ResourceType resource, std::string amount, bool isAnimated)
        : Resource(resource), Amount(std::move(amount)), IsAnimated(isAnimated)
    {
    }
    GlobalEnums::ResourceType Resource;
    std::string Amount; // the signed change, as a large-number string
    // A hint for handlers; nothing in the signal acts on it.
    bool IsAnimated;
};

class PlayerEquipmentChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerEquipmentChangedSignal";
    // The parameter accepts any CardType; keeping to the two kinds named at the field is the
    // caller's duty.
    explicit PlayerEquipmentChangedSignal(GlobalEnums::CardType equipmentType) : EquipmentType(equipmentType)
    {
    }
    GlobalEnums::CardType EquipmentType; // Weapon or Armor
};

class PlayerStatChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerStatChangedSignal";
    explicit PlayerStatChangedSignal(GlobalEnums::PlayerStatType changedStat) : ChangedStat(changedStat) {}
    GlobalEnums::PlayerStatType ChangedStat;
};

// Carries no level number, unlike LevelChangedSignal, which is a separate type with a previous and
// a next level.
class PlayerLevelChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerLevelChangedSignal";
};

class PlayerPerkChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerPerkChangedSignal";
    explicit PlayerPerkChangedSignal(GlobalEnums::PlayerPerkType perkType) : PerkType(perkType) {}
    GlobalEnums::PlayerPerkType PerkType;
};

// Of the three debuff signals only this one carries a turn count; the added and expired ones name
// just the kind.
class DebuffChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "DebuffChangedSignal";
    DebuffChangedSignal(GlobalEnums::DebuffType debuffType, int turnsLeft)
        : DebuffType(debuffType), TurnsLeft(turnsLeft)
    {
    }
    GlobalEnums::DebuffType DebuffType;
    int TurnsLeft;
};

class DebuffExpiredSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "DebuffExpiredSignal";
    explicit DebuffExpiredSignal(GlobalEnums::DebuffType debuffType) : DebuffType(debuffType) {}
    GlobalEnums::DebuffType DebuffType;
};

// The debuff's duration is not part of the signal, so a handler that shows it needs another
// source.
class DebuffAddedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "DebuffAddedSignal";
    explicit DebuffAddedSignal(GlobalEnums::DebuffType debuffType) : DebuffType(debuffType) {}
    GlobalEnums::DebuffType DebuffType;
};

class UltimateProgressUpdateSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "UltimateProgressUpdateSignal";
    // Stored without clamping, so a caller with 30 of 120 points must pass 0.25 and not 30.
    explicit UltimateProgressUpdateSignal(float curProgress) : CurProgress(curProgress) {}
    float CurProgress; // 0..1
};

} // namespace Cindervault::GameEvents
