/*
 * Describes at compile time how each save record's members map to stored names, C++ members and
 * JSON names, so that generic code can walk a record without naming its members. Each SaveFields
 * specialisation holds a tuple built by Field, which works out the JSON name. ForEachField unpacks
 * that tuple and hands the entries to a visitor, adding a base's entries for card kinds. A visitor
 * can then sort each member's type with SaveRecord, SharedRecord and ListOf to decide how to go
 * on. Everything here is constant, so no state is shared, but tuple order is the stored order and
 * must be kept.
 */
#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// Every save record's stored members, listed once. The save codec lays out and reads the files from these
// lists and the save tool derives its JSON from them, so a member added here reaches both. A member's
// stored name is the file's own (a property's field keeps its "<Name>k__BackingField" form); its JSON name
// is the plain name, unless given.
namespace Cindervault::SaveLoadLogic
{

// Ends in a dot so that a record's Name can be appended directly, as in
// "Cindervault.SaveLoadLogic.CardSaveData".
inline constexpr std::string_view SaveRecordPrefix = "Cindervault.SaveLoadLogic.";

// One member's entry. Value is deduced from the member pointer, so entries of one record usually
// differ in type, which is why the lists are tuples and not arrays.
template <typename Record, typename Value> struct SaveField
{
    // Both names are views that own nothing; the text behind them must outlive the entry, as
    // string literals do.
    std::string_view Stored;
    Value Record::*Pointer;
    std::string_view Json;
};

// Builds an entry and derives its JSON name when none is passed. The derived name is a slice of
// the stored text, so nothing is allocated and the call can run at compile time.
template <typename Record, typename Value>
constexpr SaveField<Record, Value> Field(std::string_view stored, Value Record::*pointer,
                                         std::string_view json = {})
{
    // A JSON name given by the caller is kept exactly. "_attributeUpgradeSaves" needs one, because
    // the steps below would leave its leading underscore in place.
    if (json.empty())
    {
        // The part up to the plus sign goes first, because the next test needs '<' as the first
        // character: "CardSaveData+<CardId>k__BackingField" becomes "<CardId>k__BackingField".
        json = stored;
        if (auto plus = json.find('+'); plus != std::string_view::npos)
            json.remove_prefix(plus + 1);
        // Both ends must match, so other names pass unchanged. For "<AllPerks>k__BackingField", 25
        // characters less the '<' and the 16-character suffix leaves 8, giving "AllPerks". The
        // match guarantees at least 17 characters, so the subtraction cannot wrap.
        if (json.starts_with('<') && json.ends_with(">k__BackingField"))
            json = json.substr(1, json.size() - 1 - std::string_view(">k__BackingField").size());
    }
    return {stored, pointer, json};
}

// SaveFields<R>::Name is R's stored type name after SaveRecordPrefix; ::List its members in stored order.
// A kind of CardSaveData names its Base: its own members come first, then the base's, under the base's
// name and a plus sign.
template <typename Record> struct SaveFields;

template <> struct SaveFields<PlayerAttributeSaveData>
{
    static constexpr std::string_view Name = "PlayerAttributeSaveData";
    static constexpr auto List =
        std::make_tuple(Field("AttributeType", &PlayerAttributeSaveData::AttributeType),
                        Field("AttributeValue", &PlayerAttributeSaveData::AttributeValue));
};

template <> struct SaveFields<PlayerStatSaveData>
{
    static constexpr std::string_view Name = "PlayerStatSaveData";
    static constexpr auto List = std::make_tuple(Field("StatType", &PlayerStatSaveData::StatType),
                                                 Field("Level", &PlayerStatSaveData::Level));
};

template <> struct SaveFields<PlayerPerkSaveItem>
{
    static constexpr std::string_view Name = "PlayerPerkSaveItem";
    static constexpr auto List =
        std::make_tuple(Field("PerkType", &PlayerPerkSaveItem::PerkType),
                        Field("UnlockLevel", &PlayerPerkSaveItem::UnlockLevel),
                        Field("IsNeedShowTransition", &PlayerPerkSaveItem::IsNeedShowTransition));
};

template <> struct SaveFields<PlayerPerkSaveData>
{
    static constexpr std::string_view Name = "PlayerPerkSaveData";
    static constexpr auto List =
        std::make_tuple(Field("FirstPerk", &PlayerPerkSaveData::FirstPerk),
                        Field("SecondPerk", &PlayerPerkSaveData::SecondPerk),
                        Field("ThirdPerk", &PlayerPerkSaveData::ThirdPerk),
                        Field("<AllPerks>k__BackingField", &PlayerPerkSaveData::AllPerks));
};

template <> struct SaveFields<PlayerSettingsSaveData>
{
    static constexpr std::string_view Name = "PlayerSettingsSaveData";
    static constexpr auto List =
        std::make_tuple(Field("IsSoundOn", &PlayerSettingsSaveData::IsSoundOn),
                        Field("IsMusicOn", &PlayerSettingsSaveData::IsMusicOn),
                        Field("Language", &PlayerSettingsSaveData::Language),
                        Field("IsRateRewardReceived", &PlayerSettingsSaveData::IsRateRewardReceived));
};

template <> struct SaveFields<PlayerActiveQuestSaveData>
{
    static constexpr std::string_view Name = "PlayerActiveQuestSaveData";
    static constexpr auto List = std::make_tuple(
        Field("<QuestId>k__BackingField", &PlayerActiveQuestSaveData::QuestId),
        Field("<CurrentProgress>k__BackingField", &PlayerActiveQuestSaveData::CurrentProgress));
};

// The JSON names come from the stored text and not from the C++ members, so _type and _value
// appear as "Type" and "Value".
template <> struct SaveFields<PlayerAttributeUpgradeSaveData>
{
    static constexpr std::string_view Name = "PlayerAttributeUpgradeSaveData";
    static constexpr auto List =
        std::make_tuple(Field("<Type>k__BackingField", &PlayerAttributeUpgradeSaveData::_type),
                        Field("<Value>k__BackingField", &PlayerAttributeUpgradeSaveData::_value));
};

// Entries follow the stored order, so regrouping them for readability would change the layout.
// Three naming forms meet here: plain, backing field and an explicit JSON name.
template <> struct SaveFields<ProfileSaveData>
{
    static constexpr std::string_view Name = "ProfileSaveData";
    static constexpr auto List = std::make_tuple(
        Field("PlayerName", &ProfileSaveData::PlayerName),
        Field("PlayerLevel", &ProfileSaveData::PlayerLevel),
        Field("PlayerClass", &ProfileSaveData::PlayerClass), Field("ExpAmount", &ProfileSaveData::ExpAmount),
        Field("GoldAmount", &ProfileSaveData::GoldAmount),
        Field("CrystalsAmount", &ProfileSaveData::CrystalsAmount),
        Field("AttributeSaveDatas", &ProfileSaveData::AttributeSaveDatas),
        Field("LevelPoints", &ProfileSaveData::LevelPoints),
        Field("StatsSaveDatas", &ProfileSaveData::StatsSaveDatas),
        Field("NextPerkUnlockLevel", &ProfileSaveData::NextPerkUnlockLevel),
        Field("PerkSaveData", &ProfileSaveData::PerkSaveData),
        Field("CompletedTutorials", &ProfileSaveData::CompletedTutorials),
        Field("SettingsSaveData", &ProfileSaveData::SettingsSaveData),
        Field("ActiveQuestSaveData", &ProfileSaveData::ActiveQuestSaveData),
        Field("<UserID>k__BackingField", &ProfileSaveData::UserID),
        Field("_attributeUpgradeSaves", &ProfileSaveData::_attributeUpgradeSaves, "AttributeUpgradeSaves"));
};

// Also serves as the base part of the weapon and armor kinds, so a change to this list changes
// their fields too.
template <> struct SaveFields<CardSaveData>
{
    static constexpr std::string_view Name = "CardSaveData";
    static constexpr auto List = std::make_tuple(Field("<CardType>k__BackingField", &CardSaveData::CardType),
                                                 Field("<CardId>k__BackingField", &CardSaveData::CardId));
};

// Lists only the weapon's own members. Naming Base is what makes ForEachField go on to CardType
// and CardId, so repeating those here would visit them twice.
template <> struct SaveFields<WeaponCardSaveData>
{
    using Base = CardSaveData;
    static constexpr std::string_view Name = "WeaponCardSaveData";
    static constexpr auto List =
        std::make_tuple(Field("HandArrangement", &WeaponCardSaveData::HandArrangement),
                        Field("CardHandType", &WeaponCardSaveData::CardHandType));
};

template <> struct SaveFields<ArmorCardSaveData>
{
    using Base = CardSaveData;
    static constexpr std::string_view Name = "ArmorCardSaveData";
    static constexpr auto List = std::make_tuple(Field("CardBodyType", &ArmorCardSaveData::CardBodyType));
};

// The plus sign in Name separates the outer type from the nested one and belongs to the stored
// type name. Field never sees it, so it is not cut off there.
template <> struct SaveFields<InventorySaveData::InventoryContainerSaveData>
{
    using Container = InventorySaveData::InventoryContainerSaveData;
    static constexpr std::string_view Name = "InventorySaveData+InventoryContainerSaveData";
    static constexpr auto List =
        std::make_tuple(Field("<InventoryZoneType>k__BackingField", &Container::InventoryZoneType),
                        Field("<Cards>k__BackingField", &Container::Cards),
                        Field("<MaxCardsAmount>k__BackingField", &Container::MaxCardsAmount),
                        Field("<AdditionalCardsAmount>k__BackingField", &Container::AdditionalCardsAmount));
};

template <> struct SaveFields<InventorySaveData>
{
    static constexpr std::string_view Name = "InventorySaveData";
    static constexpr auto List =
        std::make_tuple(Field("<ContainerSaveDatas>k__BackingField", &InventorySaveData::ContainerSaveDatas));
};

template <> struct SaveFields<EquipmentSaveData>
{
    static constexpr std::string_view Name = "EquipmentSaveData";
    static constexpr auto List =
        std::make_tuple(Field("<RightHandWeapon>k__BackingField", &EquipmentSaveData::RightHandWeapon),
                        Field("<LeftHandWeapon>k__BackingField", &EquipmentSaveData::LeftHandWeapon),
                        Field("ArmorSaveDatas", &EquipmentSaveData::ArmorSaveDatas));
};

// JSON names keep the stored letter case, so "inventorySaveData" starts with a small letter while
// its neighbours do not.
template <> struct SaveFields<PlayerCardsSaveData>
{
    static constexpr std::string_view Name = "PlayerCardsSaveData";
    static constexpr auto List =
        std::make_tuple(Field("inventorySaveData", &PlayerCardsSaveData::inventorySaveData),
                        Field("EquipmentSaveData", &PlayerCardsSaveData::EquipmentSaveData),
                        Field("DeckCardsId", &PlayerCardsSaveData::DeckCardsId));
};

// True when the specialisation declares Base. A record without one gives false instead of a
// compile error, which lets ForEachField branch on it.
template <typename Record>
concept DerivedCardRecord = requires
{
    typename SaveFields<Record>::Base;
};

// True for types with a SaveFields specialisation; the primary template has no definition, so any
// other type gives false. A new specialisation must be visible before the first check of its type,
// since the answer may not change later.
template <typename T>
concept SaveRecord = requires
{
    SaveFields<T>::Name;
};

// A member holding a record by reference (shared where the file shares it).
template <typename T> struct SharedRecord : std::false_type
{
};
// Record exists only in this match, so test the value before using it. Matching is exact: a const
// or reference type falls to the false case, so pass the bare member type.
template <typename R> struct SharedRecord<std::shared_ptr<R>> : std::true_type
{
    using Record = R;
};

// A member holding a list; an optional one may be absent (null in the file).
template <typename T> struct ListOf : std::false_type
{
};
template <typename X> struct ListOf<std::vector<X>> : std::true_type
{
    using Element = X;
};
// Element skips the optional, so both list forms give the same element type and the caller must
// check for absence itself. An optional of anything but a vector is not a list.
template <typename X> struct ListOf<std::optional<std::vector<X>>> : std::true_type
{
    using Element = X;
};

// Calls visit(field, isBase) for every stored member of R in stored order: a card kind's own members, then
// its base's (isBase true; stored under the base's name and a plus sign).
template <SaveRecord R, typename Visit> void ForEachField(Visit&& visit)
{
    // The comma fold runs left to right, which keeps the tuple's order. Each call may receive a
    // different SaveField type, so visit must be generic; its result is ignored, so it cannot stop
    // the walk early.
    std::apply([&](const auto&... field) { (visit(field, false), ...); }, SaveFields<R>::List);
    // WeaponCardSaveData yields HandArrangement and CardHandType with false, then CardType and
    // CardId with true. Base entries arrive with Stored lacking the base's name and plus sign, so
    // a visitor that needs the full stored name must add them when isBase is true. Only one level
    // is followed: a Base declared by the base itself would not be visited.
    if constexpr (DerivedCardRecord<R>)
        std::apply([&](const auto&... field) { (visit(field, true), ...); },
                   SaveFields<typename SaveFields<R>::Base>::List);
}

} // namespace Cindervault::SaveLoadLogic
