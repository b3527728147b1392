#include "game/player/save/SaveRecordCodec.h"

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <stdexcept>
#include <unordered_map>

namespace Cindervault::SaveLoadLogic
{
namespace
{

using Engine::NrbfBinaryType;
using Engine::NrbfMemberType;
using Engine::NrbfObject;
using Engine::NrbfObjectKind;
using Engine::NrbfObjectPtr;
using Engine::NrbfPrimitive;
using Engine::NrbfPrimitiveType;
using Engine::NrbfValue;

constexpr std::string_view RecordPrefix = "Cindervault.SaveLoadLogic.";
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view Int32TypeName = "System.Int32";
constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string RecordName(std::string_view name)
{
    return std::string(RecordPrefix) + std::string(name);
}

template <GlobalEnums::ReflectedEnum E> std::string EnumTypeName()
{
    if constexpr (std::is_same_v<E, Tutorial::TutorialType>)
        return "Cindervault.Tutorial.TutorialType";
    else
        return "Cindervault.GlobalEnums." + std::string(GlobalEnums::EnumTypeName<E>());
}

std::string ListTypeName(std::string_view elementType, std::string_view library)
{
    return std::string(ListPrefix) + std::string(elementType) + ", " + std::string(library) + "]]";
}

const std::string CardSaveDataName = RecordName("CardSaveData");
const std::string WeaponCardSaveDataName = RecordName("WeaponCardSaveData");
const std::string ArmorCardSaveDataName = RecordName("ArmorCardSaveData");
const std::string ContainerName = RecordName("InventorySaveData+InventoryContainerSaveData");

// ---------------------------------------------------------------------------------------------- writing

// Builds the object graph of a record; one graph object per shared record, one per distinct string, the way
// the game's own strings and records share.
class GraphBuilder
{
public:
    NrbfObjectPtr Record(std::string_view name) { return NrbfObject::MakeClass(RecordName(name), Library()); }

    void Int(NrbfObject& owner, std::string name, std::int32_t value)
    {
        owner.AddMember(std::move(name), NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                        NrbfPrimitive::Int32(value));
    }

    void Bool(NrbfObject& owner, std::string name, bool value)
    {
        owner.AddMember(std::move(name), NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Boolean),
                        NrbfPrimitive::Boolean(value));
    }

    NrbfObjectPtr String(const std::string& text)
    {
        auto& object = _strings[text];
        if (!object)
            object = NrbfObject::MakeString(text);
        return object;
    }

    void Text(NrbfObject& owner, std::string name, const std::string& text)
    {
        owner.AddMember(std::move(name), NrbfMemberType::OfString(), String(text));
    }

    template <typename E> NrbfObjectPtr EnumValue(E value)
    {
        auto object = NrbfObject::MakeClass(EnumTypeName<E>(), Library(), true);
        object->AddMember("value__", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                          NrbfPrimitive::Int32(GlobalEnums::ToInt(value)));
        return object;
    }

    template <typename E> void Enum(NrbfObject& owner, std::string name, E value)
    {
        owner.AddMember(std::move(name), NrbfMemberType::OfClass(EnumTypeName<E>(), Library()),
                        EnumValue(value));
    }

    void Child(NrbfObject& owner, std::string name, std::string_view recordName, NrbfObjectPtr child)
    {
        NrbfValue value = std::monostate{};
        if (child)
            value = std::move(child);
        owner.AddMember(std::move(name), NrbfMemberType::OfClass(RecordName(recordName), Library()),
                        std::move(value));
    }

    // A generic list: the array holds the list's capacity, grown the way the runtime grows it, with the
    // slots past the count empty; every empty list shares one empty array of its element type.
    NrbfObjectPtr List(const std::string& elementType, const std::string& elementLibrary,
                       const NrbfMemberType& itemsType, const NrbfMemberType& elementMemberType,
                       std::vector<NrbfValue> elements, const NrbfValue& emptySlot)
    {
        auto size = static_cast<std::int32_t>(elements.size());
        NrbfObjectPtr items;
        if (elements.empty())
        {
            auto& shared = _emptyArrays[elementType];
            if (!shared)
                shared = NrbfObject::MakeArray(elementMemberType, {});
            items = shared;
        }
        else
        {
            std::size_t capacity = 4;
            while (capacity < elements.size())
                capacity *= 2;
            elements.resize(capacity, emptySlot);
            items = NrbfObject::MakeArray(elementMemberType, std::move(elements));
        }
        auto list = NrbfObject::MakeClass(ListTypeName(elementType, elementLibrary), "");
        list->AddMember("_items", itemsType, items);
        list->AddMember("_size", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                        NrbfPrimitive::Int32(size));
        list->AddMember("_version", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                        NrbfPrimitive::Int32(size));
        return list;
    }

    NrbfObjectPtr RecordList(std::string_view recordName, std::vector<NrbfValue> elements)
    {
        std::string element = RecordName(recordName);
        return List(element, Library(), NrbfMemberType::OfClass(element + "[]", Library()),
                    NrbfMemberType::OfClass(element, Library()), std::move(elements), std::monostate{});
    }

    template <typename E> NrbfObjectPtr EnumList(const std::vector<E>& values)
    {
        std::vector<NrbfValue> elements;
        for (E value : values)
            elements.emplace_back(EnumValue(value));
        std::string element = EnumTypeName<E>();
        return List(element, Library(), NrbfMemberType::OfClass(element + "[]", Library()),
                    NrbfMemberType::OfClass(element, Library()), std::move(elements), EnumValue(E{}));
    }

    NrbfObjectPtr IntList(const std::vector<std::int32_t>& values)
    {
        std::vector<NrbfValue> elements;
        elements.reserve(values.size());
        for (std::int32_t value : values)
            elements.emplace_back(NrbfPrimitive::Int32(value));
        return List(std::string(Int32TypeName), std::string(SystemLibraryName),
                    NrbfMemberType::OfPrimitiveArray(NrbfPrimitiveType::Int32),
                    NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32), std::move(elements),
                    NrbfPrimitive::Int32(0));
    }

    void ListMember(NrbfObject& owner, std::string name, NrbfObjectPtr list)
    {
        NrbfMemberType type = NrbfMemberType::OfSystemClass(list->ClassName);
        owner.AddMember(std::move(name), std::move(type), std::move(list));
    }

    // Shared records map to one graph object.
    template <typename T, typename Build> NrbfObjectPtr Shared(const std::shared_ptr<T>& record, Build build)
    {
        if (!record)
            return nullptr;
        auto& object = _shared[record.get()];
        if (!object)
            object = build(*record);
        return object;
    }

private:
    static std::string Library() { return std::string(SaveLibraryName); }

    std::unordered_map<std::string, NrbfObjectPtr> _strings;
    std::unordered_map<std::string, NrbfObjectPtr> _emptyArrays;
    std::unordered_map<const void*, NrbfObjectPtr> _shared;
};

NrbfValue OrNull(NrbfObjectPtr object)
{
    if (object)
        return object;
    return std::monostate{};
}

NrbfObjectPtr BuildPerkItem(GraphBuilder& b, const PlayerPerkSaveItem& item)
{
    auto object = b.Record("PlayerPerkSaveItem");
    b.Enum(*object, "PerkType", item.PerkType);
    b.Int(*object, "UnlockLevel", item.UnlockLevel);
    b.Bool(*object, "IsNeedShowTransition", item.IsNeedShowTransition);
    return object;
}

NrbfObjectPtr BuildProfile(GraphBuilder& b, const ProfileSaveData& profile)
{
    auto root = b.Record("ProfileSaveData");
    b.Text(*root, "PlayerName", profile.PlayerName);
    b.Int(*root, "PlayerLevel", profile.PlayerLevel);
    b.Enum(*root, "PlayerClass", profile.PlayerClass);
    b.Int(*root, "ExpAmount", profile.ExpAmount);
    b.Text(*root, "GoldAmount", profile.GoldAmount);
    b.Int(*root, "CrystalsAmount", profile.CrystalsAmount);

    auto optionalList = [&](const auto& list, auto build) -> NrbfObjectPtr
    { return list ? build(*list) : nullptr; };
    auto nullableList = [&](NrbfObject& owner, std::string name, std::string listName, NrbfObjectPtr list)
    {
        owner.AddMember(std::move(name), NrbfMemberType::OfSystemClass(std::move(listName)),
                        OrNull(std::move(list)));
    };

    nullableList(*root, "AttributeSaveDatas",
                 ListTypeName(RecordName("PlayerAttributeSaveData"), SaveLibraryName),
                 optionalList(profile.AttributeSaveDatas,
                              [&](const auto& list)
                              {
                                  std::vector<NrbfValue> elements;
                                  for (const auto& entry : list)
                                  {
                                      auto object = b.Record("PlayerAttributeSaveData");
                                      b.Enum(*object, "AttributeType", entry.AttributeType);
                                      b.Text(*object, "AttributeValue", entry.AttributeValue);
                                      elements.emplace_back(object);
                                  }
                                  return b.RecordList("PlayerAttributeSaveData", std::move(elements));
                              }));
    b.Int(*root, "LevelPoints", profile.LevelPoints);
    nullableList(*root, "StatsSaveDatas", ListTypeName(RecordName("PlayerStatSaveData"), SaveLibraryName),
                 optionalList(profile.StatsSaveDatas,
                              [&](const auto& list)
                              {
                                  std::vector<NrbfValue> elements;
                                  for (const auto& entry : list)
                                  {
                                      auto object = b.Record("PlayerStatSaveData");
                                      b.Enum(*object, "StatType", entry.StatType);
                                      b.Int(*object, "Level", entry.Level);
                                      elements.emplace_back(object);
                                  }
                                  return b.RecordList("PlayerStatSaveData", std::move(elements));
                              }));
    b.Int(*root, "NextPerkUnlockLevel", profile.NextPerkUnlockLevel);

    NrbfObjectPtr perks;
    if (profile.PerkSaveData)
    {
        const auto& source = *profile.PerkSaveData;
        auto item = [&](const std::shared_ptr<PlayerPerkSaveItem>& slot)
        { return b.Shared(slot, [&](const PlayerPerkSaveItem& value) { return BuildPerkItem(b, value); }); };
        perks = b.Record("PlayerPerkSaveData");
        b.Child(*perks, "FirstPerk", "PlayerPerkSaveItem", item(source.FirstPerk));
        b.Child(*perks, "SecondPerk", "PlayerPerkSaveItem", item(source.SecondPerk));
        b.Child(*perks, "ThirdPerk", "PlayerPerkSaveItem", item(source.ThirdPerk));
        std::vector<NrbfValue> all;
        for (const auto& slot : source.AllPerks)
            all.push_back(OrNull(item(slot)));
        b.ListMember(*perks, "<AllPerks>k__BackingField", b.RecordList("PlayerPerkSaveItem", std::move(all)));
    }
    b.Child(*root, "PerkSaveData", "PlayerPerkSaveData", perks);

    nullableList(
        *root, "CompletedTutorials", ListTypeName(EnumTypeName<Tutorial::TutorialType>(), SaveLibraryName),
        optionalList(profile.CompletedTutorials, [&](const auto& list) { return b.EnumList(list); }));

    NrbfObjectPtr settings;
    if (const auto& source = profile.SettingsSaveData)
    {
        settings = b.Record("PlayerSettingsSaveData");
        b.Bool(*settings, "IsSoundOn", source->IsSoundOn);
        b.Bool(*settings, "IsMusicOn", source->IsMusicOn);
        b.Text(*settings, "Language", source->Language);
        b.Bool(*settings, "IsRateRewardReceived", source->IsRateRewardReceived);
    }
    b.Child(*root, "SettingsSaveData", "PlayerSettingsSaveData", settings);

    NrbfObjectPtr quest;
    if (const auto& source = profile.ActiveQuestSaveData)
    {
        quest = b.Record("PlayerActiveQuestSaveData");
        b.Int(*quest, "<QuestId>k__BackingField", source->QuestId);
        b.Int(*quest, "<CurrentProgress>k__BackingField", source->CurrentProgress);
    }
    b.Child(*root, "ActiveQuestSaveData", "PlayerActiveQuestSaveData", quest);

    b.Text(*root, "<UserID>k__BackingField", profile.UserID);
    nullableList(*root, "_attributeUpgradeSaves",
                 ListTypeName(RecordName("PlayerAttributeUpgradeSaveData"), SaveLibraryName),
                 optionalList(profile.AttributeUpgradeSaves(),
                              [&](const auto& list)
                              {
                                  std::vector<NrbfValue> elements;
                                  for (const auto& entry : list)
                                  {
                                      auto object = b.Record("PlayerAttributeUpgradeSaveData");
                                      b.Enum(*object, "<Type>k__BackingField", entry.Type());
                                      b.Text(*object, "<Value>k__BackingField", entry.Value());
                                      elements.emplace_back(object);
                                  }
                                  return b.RecordList("PlayerAttributeUpgradeSaveData", std::move(elements));
                              }));
    return root;
}

NrbfObjectPtr BuildCard(GraphBuilder& b, const CardSaveData& card)
{
    // Kinds store their own members first, then the base members under the base type's prefix.
    std::string basePrefix;
    NrbfObjectPtr object;
    if (const auto* weapon = dynamic_cast<const WeaponCardSaveData*>(&card))
    {
        object = b.Record("WeaponCardSaveData");
        b.Enum(*object, "HandArrangement", weapon->HandArrangement);
        b.Enum(*object, "CardHandType", weapon->CardHandType);
        basePrefix = "CardSaveData+";
    }
    else if (const auto* armor = dynamic_cast<const ArmorCardSaveData*>(&card))
    {
        object = b.Record("ArmorCardSaveData");
        b.Enum(*object, "CardBodyType", armor->CardBodyType);
        basePrefix = "CardSaveData+";
    }
    else
        object = b.Record("CardSaveData");
    b.Enum(*object, basePrefix + "<CardType>k__BackingField", card.CardType);
    b.Int(*object, basePrefix + "<CardId>k__BackingField", card.CardId);
    return object;
}

NrbfObjectPtr BuildCards(GraphBuilder& b, const PlayerCardsSaveData& cards)
{
    auto card = [&](const auto& source)
    { return b.Shared(source, [&](const CardSaveData& value) { return BuildCard(b, value); }); };
    auto root = b.Record("PlayerCardsSaveData");

    NrbfObjectPtr inventory;
    if (cards.inventorySaveData)
    {
        inventory = b.Record("InventorySaveData");
        std::vector<NrbfValue> containers;
        for (const auto& source : cards.inventorySaveData->ContainerSaveDatas)
        {
            containers.push_back(OrNull(b.Shared(
                source,
                [&](const InventorySaveData::InventoryContainerSaveData& c)
                {
                    auto container = b.Record("InventorySaveData+InventoryContainerSaveData");
                    b.Enum(*container, "<InventoryZoneType>k__BackingField", c.InventoryZoneType);
                    std::vector<NrbfValue> entries;
                    for (const auto& entry : c.Cards)
                        entries.push_back(OrNull(card(entry)));
                    b.ListMember(*container, "<Cards>k__BackingField",
                                 b.RecordList("CardSaveData", std::move(entries)));
                    b.Int(*container, "<MaxCardsAmount>k__BackingField", c.MaxCardsAmount);
                    b.Int(*container, "<AdditionalCardsAmount>k__BackingField", c.AdditionalCardsAmount);
                    return container;
                })));
        }
        b.ListMember(*inventory, "<ContainerSaveDatas>k__BackingField",
                     b.RecordList("InventorySaveData+InventoryContainerSaveData", std::move(containers)));
    }
    b.Child(*root, "inventorySaveData", "InventorySaveData", inventory);

    NrbfObjectPtr equipment;
    if (const auto& source = cards.EquipmentSaveData)
    {
        equipment = b.Record("EquipmentSaveData");
        b.Child(*equipment, "<RightHandWeapon>k__BackingField", "WeaponCardSaveData",
                card(source->RightHandWeapon));
        b.Child(*equipment, "<LeftHandWeapon>k__BackingField", "WeaponCardSaveData",
                card(source->LeftHandWeapon));
        std::vector<NrbfValue> armor;
        for (const auto& entry : source->ArmorSaveDatas)
            armor.push_back(OrNull(card(entry)));
        b.ListMember(*equipment, "ArmorSaveDatas", b.RecordList("ArmorCardSaveData", std::move(armor)));
    }
    b.Child(*root, "EquipmentSaveData", "EquipmentSaveData", equipment);
    b.ListMember(*root, "DeckCardsId", b.IntList(cards.DeckCardsId));
    return root;
}

std::vector<std::uint8_t> WriteGraph(const NrbfObjectPtr& root, std::string_view what)
{
    auto written = Engine::NrbfWriter::Write(*root);
    if (!written.Ok())
    {
        Engine::Log::Error("The {} could not be written: {}", what, written.Error);
        return {};
    }
    return std::move(written.Bytes);
}

// ---------------------------------------------------------------------------------------------- reading

struct MappingError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads members by name, so members a file lacks read as defaults and members it has extra are passed over.
// Every object is checked against the one record type (or kinds of it) that its place allows.
class GraphReader
{
public:
    static const NrbfObject* AsObject(const NrbfValue& value)
    {
        const auto* object = std::get_if<NrbfObjectPtr>(&value);
        return object ? object->get() : nullptr;
    }

    static const NrbfValue* Member(const NrbfObject& owner, std::string_view name)
    {
        const auto* member = owner.FindMember(name);
        return member ? &member->Value : nullptr;
    }

    static bool IsNull(const NrbfValue* value)
    {
        return !value || std::holds_alternative<std::monostate>(*value) ||
               (std::holds_alternative<NrbfObjectPtr>(*value) && !std::get<NrbfObjectPtr>(*value));
    }

    [[noreturn]] static void Fail(const NrbfObject& owner, std::string_view name, std::string_view what)
    {
        throw MappingError(fmt::format("{} of {} {}", name, owner.ClassName, what));
    }

    // A record of one of the allowed type names; null when the place holds null.
    static const NrbfObject* Record(const NrbfValue* value, std::initializer_list<std::string_view> allowed,
                                    std::string_view place)
    {
        if (IsNull(value))
            return nullptr;
        const NrbfObject* object = AsObject(*value);
        if (!object || object->Kind != NrbfObjectKind::Class)
            throw MappingError(fmt::format("{} holds no record", place));
        for (auto name : allowed)
            if (object->ClassName == name)
                return object;
        throw MappingError(fmt::format("{} holds the foreign type \"{}\"", place, object->ClassName));
    }

    static std::int64_t Integer(const NrbfObject& owner, std::string_view name, const NrbfValue* value)
    {
        const auto* primitive = value ? std::get_if<NrbfPrimitive>(value) : nullptr;
        if (!primitive || !primitive->IsInteger())
            Fail(owner, name, "is no integer");
        return primitive->AsInt64();
    }

    static std::int32_t Int(const NrbfObject& owner, std::string_view name)
    {
        const NrbfValue* value = Member(owner, name);
        if (IsNull(value))
            return 0;
        std::int64_t number = Integer(owner, name, value);
        if (number < INT32_MIN || number > INT32_MAX)
            Fail(owner, name, "is out of range");
        return static_cast<std::int32_t>(number);
    }

    static bool Bool(const NrbfObject& owner, std::string_view name)
    {
        const NrbfValue* value = Member(owner, name);
        if (IsNull(value))
            return false;
        const auto* primitive = std::get_if<NrbfPrimitive>(value);
        if (!primitive || primitive->Type != NrbfPrimitiveType::Boolean)
            Fail(owner, name, "is no boolean");
        return primitive->Bits != 0;
    }

    static std::string String(const NrbfObject& owner, std::string_view name)
    {
        const NrbfValue* value = Member(owner, name);
        if (IsNull(value))
            return {};
        const NrbfObject* object = AsObject(*value);
        if (!object || object->Kind != NrbfObjectKind::String)
            Fail(owner, name, "is no string");
        return object->Text;
    }

    template <typename E>
    static E EnumOf(const NrbfObject& owner, std::string_view name, const NrbfValue* value)
    {
        if (IsNull(value))
            return E{};
        if (std::holds_alternative<NrbfPrimitive>(*value))
            return static_cast<E>(Integer(owner, name, value));
        std::string typeName = EnumTypeName<E>();
        const NrbfObject* object = Record(value, {typeName}, fmt::format("{} of {}", name, owner.ClassName));
        std::int64_t number = Integer(*object, "value__", Member(*object, "value__"));
        if (number < INT32_MIN || number > INT32_MAX)
            Fail(owner, name, "is out of range");
        return static_cast<E>(number);
    }

    template <typename E> static E Enum(const NrbfObject& owner, std::string_view name)
    {
        return EnumOf<E>(owner, name, Member(owner, name));
    }

    // The first _size elements of a generic list of the given element type; absent when the place holds null.
    static std::optional<std::span<const NrbfValue>> List(const NrbfObject& owner, std::string_view name,
                                                          std::string_view elementType)
    {
        const NrbfValue* value = Member(owner, name);
        if (IsNull(value))
            return std::nullopt;
        const NrbfObject* list = AsObject(*value);
        std::string prefix = std::string(ListPrefix) + std::string(elementType) + ",";
        if (!list || list->Kind != NrbfObjectKind::Class || !list->ClassName.starts_with(prefix))
            Fail(owner, name, fmt::format("is no list of {}", elementType));
        const NrbfValue* itemsValue = Member(*list, "_items");
        std::int32_t size = Int(*list, "_size");
        if (IsNull(itemsValue))
        {
            if (size != 0)
                Fail(owner, name, "has elements but no array");
            return std::span<const NrbfValue>();
        }
        const NrbfObject* items = AsObject(*itemsValue);
        if (!items || items->Kind != NrbfObjectKind::Array)
            Fail(owner, name, "has no element array");
        if (size < 0 || static_cast<std::size_t>(size) > items->Elements.size())
            Fail(owner, name,
                 fmt::format("counts {} elements in an array of {}", size, items->Elements.size()));
        return std::span(items->Elements).first(static_cast<std::size_t>(size));
    }

    // Shared records read back as one shared object.
    template <typename T, typename Build>
    std::shared_ptr<T> Shared(const NrbfObject* object,
                              std::unordered_map<const NrbfObject*, std::shared_ptr<T>>& memo, Build build)
    {
        if (!object)
            return nullptr;
        auto& record = memo[object];
        if (!record)
            record = build(*object);
        return record;
    }

    ProfileSaveData Profile(const NrbfObject& root);
    PlayerCardsSaveData Cards(const NrbfObject& root);

private:
    std::shared_ptr<CardSaveData>
    Card(const NrbfValue* value, std::initializer_list<std::string_view> allowed, std::string_view place);

    std::unordered_map<const NrbfObject*, std::shared_ptr<PlayerPerkSaveItem>> _perkItems;
    std::unordered_map<const NrbfObject*, std::shared_ptr<CardSaveData>> _cards;
    std::unordered_map<const NrbfObject*, std::shared_ptr<InventorySaveData::InventoryContainerSaveData>>
        _containers;
};

ProfileSaveData GraphReader::Profile(const NrbfObject& root)
{
    ProfileSaveData profile;
    profile.PlayerName = String(root, "PlayerName");
    profile.PlayerLevel = Int(root, "PlayerLevel");
    profile.PlayerClass = Enum<GlobalEnums::PlayerClassType>(root, "PlayerClass");
    profile.ExpAmount = Int(root, "ExpAmount");
    profile.GoldAmount = String(root, "GoldAmount");
    profile.CrystalsAmount = Int(root, "CrystalsAmount");
    profile.LevelPoints = Int(root, "LevelPoints");
    profile.NextPerkUnlockLevel = Int(root, "NextPerkUnlockLevel");
    profile.UserID = String(root, "<UserID>k__BackingField");

    const std::string attributeName = RecordName("PlayerAttributeSaveData");
    if (auto list = List(root, "AttributeSaveDatas", attributeName))
    {
        auto& entries = profile.AttributeSaveDatas.emplace();
        for (const auto& element : *list)
            if (const auto* object = Record(&element, {attributeName}, "AttributeSaveDatas"))
                entries.push_back({Enum<GlobalEnums::PlayerAttributeType>(*object, "AttributeType"),
                                   String(*object, "AttributeValue")});
    }
    const std::string statName = RecordName("PlayerStatSaveData");
    if (auto list = List(root, "StatsSaveDatas", statName))
    {
        auto& entries = profile.StatsSaveDatas.emplace();
        for (const auto& element : *list)
            if (const auto* object = Record(&element, {statName}, "StatsSaveDatas"))
                entries.emplace_back(Enum<GlobalEnums::PlayerStatType>(*object, "StatType"),
                                     Int(*object, "Level"));
    }
    const std::string perkItemName = RecordName("PlayerPerkSaveItem");
    if (const auto* perks =
            Record(Member(root, "PerkSaveData"), {RecordName("PlayerPerkSaveData")}, "PerkSaveData"))
    {
        auto item = [&](const NrbfValue* value)
        {
            return Shared(Record(value, {perkItemName}, "a perk slot"), _perkItems,
                          [&](const NrbfObject& object)
                          {
                              auto record = std::make_shared<PlayerPerkSaveItem>();
                              record->PerkType = Enum<GlobalEnums::PlayerPerkType>(object, "PerkType");
                              record->UnlockLevel = Int(object, "UnlockLevel");
                              record->IsNeedShowTransition = Bool(object, "IsNeedShowTransition");
                              return record;
                          });
        };
        auto& target = *(profile.PerkSaveData = std::make_shared<PlayerPerkSaveData>());
        target.FirstPerk = item(Member(*perks, "FirstPerk"));
        target.SecondPerk = item(Member(*perks, "SecondPerk"));
        target.ThirdPerk = item(Member(*perks, "ThirdPerk"));
        if (auto list = List(*perks, "<AllPerks>k__BackingField", perkItemName))
            for (const auto& element : *list)
                if (auto record = item(&element))
                    target.AllPerks.push_back(std::move(record));
    }
    const std::string tutorialName = EnumTypeName<Tutorial::TutorialType>();
    if (auto list = List(root, "CompletedTutorials", tutorialName))
    {
        auto& entries = profile.CompletedTutorials.emplace();
        for (const auto& element : *list)
            entries.push_back(EnumOf<Tutorial::TutorialType>(root, "CompletedTutorials", &element));
    }
    if (const auto* settings = Record(Member(root, "SettingsSaveData"),
                                      {RecordName("PlayerSettingsSaveData")}, "SettingsSaveData"))
    {
        auto& target = *(profile.SettingsSaveData = std::make_shared<PlayerSettingsSaveData>());
        target.IsSoundOn = Bool(*settings, "IsSoundOn");
        target.IsMusicOn = Bool(*settings, "IsMusicOn");
        target.Language = String(*settings, "Language");
        target.IsRateRewardReceived = Bool(*settings, "IsRateRewardReceived");
    }
    if (const auto* quest = Record(Member(root, "ActiveQuestSaveData"),
                                   {RecordName("PlayerActiveQuestSaveData")}, "ActiveQuestSaveData"))
    {
        auto& target = *(profile.ActiveQuestSaveData = std::make_shared<PlayerActiveQuestSaveData>());
        target.QuestId = Int(*quest, "<QuestId>k__BackingField");
        target.CurrentProgress = Int(*quest, "<CurrentProgress>k__BackingField");
    }
    const std::string upgradeName = RecordName("PlayerAttributeUpgradeSaveData");
    if (auto list = List(root, "_attributeUpgradeSaves", upgradeName))
    {
        auto& entries = profile.AttributeUpgradeSaves().emplace();
        for (const auto& element : *list)
            if (const auto* object = Record(&element, {upgradeName}, "_attributeUpgradeSaves"))
                entries.emplace_back(Enum<GlobalEnums::PlayerAttributeType>(*object, "<Type>k__BackingField"),
                                     String(*object, "<Value>k__BackingField"));
    }
    return profile;
}

std::shared_ptr<CardSaveData> GraphReader::Card(const NrbfValue* value,
                                                std::initializer_list<std::string_view> allowed,
                                                std::string_view place)
{
    const NrbfObject* object = Record(value, allowed, place);
    auto card = Shared(object, _cards,
                       [&](const NrbfObject& source) -> std::shared_ptr<CardSaveData>
                       {
                           std::shared_ptr<CardSaveData> record;
                           if (source.ClassName == WeaponCardSaveDataName)
                           {
                               auto weapon = std::make_shared<WeaponCardSaveData>();
                               weapon->HandArrangement =
                                   Enum<GlobalEnums::DirectionType>(source, "HandArrangement");
                               weapon->CardHandType = Enum<GlobalEnums::CardHandType>(source, "CardHandType");
                               record = weapon;
                           }
                           else if (source.ClassName == ArmorCardSaveDataName)
                           {
                               auto armor = std::make_shared<ArmorCardSaveData>();
                               armor->CardBodyType = Enum<GlobalEnums::CardBodyType>(source, "CardBodyType");
                               record = armor;
                           }
                           else
                               record = std::make_shared<CardSaveData>();
                           // Kinds prefix the base members with the base type's name; a plain card does not.
                           auto baseMember = [&](std::string_view name)
                           {
                               std::string prefixed = "CardSaveData+" + std::string(name);
                               return source.FindMember(prefixed) ? prefixed : std::string(name);
                           };
                           record->CardType =
                               Enum<GlobalEnums::CardType>(source, baseMember("<CardType>k__BackingField"));
                           record->CardId = Int(source, baseMember("<CardId>k__BackingField"));
                           return record;
                       });
    return card;
}

PlayerCardsSaveData GraphReader::Cards(const NrbfObject& root)
{
    PlayerCardsSaveData cards;
    if (const auto* inventory =
            Record(Member(root, "inventorySaveData"), {RecordName("InventorySaveData")}, "inventorySaveData"))
    {
        auto& target = *(cards.inventorySaveData = std::make_shared<InventorySaveData>());
        if (auto list = List(*inventory, "<ContainerSaveDatas>k__BackingField", ContainerName))
        {
            for (const auto& element : *list)
            {
                auto container = Shared(
                    Record(&element, {ContainerName}, "ContainerSaveDatas"), _containers,
                    [&](const NrbfObject& source)
                    {
                        auto record = std::make_shared<InventorySaveData::InventoryContainerSaveData>();
                        record->InventoryZoneType =
                            Enum<GlobalEnums::DropZoneType>(source, "<InventoryZoneType>k__BackingField");
                        if (auto entries = List(source, "<Cards>k__BackingField", CardSaveDataName))
                            for (const auto& entry : *entries)
                                if (auto card = Card(
                                        &entry,
                                        {CardSaveDataName, WeaponCardSaveDataName, ArmorCardSaveDataName},
                                        "a container's cards"))
                                    record->Cards.push_back(std::move(card));
                        record->MaxCardsAmount = Int(source, "<MaxCardsAmount>k__BackingField");
                        record->AdditionalCardsAmount = Int(source, "<AdditionalCardsAmount>k__BackingField");
                        return record;
                    });
                if (container)
                    target.ContainerSaveDatas.push_back(std::move(container));
            }
        }
    }
    if (const auto* equipment =
            Record(Member(root, "EquipmentSaveData"), {RecordName("EquipmentSaveData")}, "EquipmentSaveData"))
    {
        auto& target = *(cards.EquipmentSaveData = std::make_shared<EquipmentSaveData>());
        auto weapon = [&](std::string_view name)
        {
            return std::static_pointer_cast<WeaponCardSaveData>(
                Card(Member(*equipment, name), {WeaponCardSaveDataName}, name));
        };
        target.RightHandWeapon = weapon("<RightHandWeapon>k__BackingField");
        target.LeftHandWeapon = weapon("<LeftHandWeapon>k__BackingField");
        if (auto list = List(*equipment, "ArmorSaveDatas", ArmorCardSaveDataName))
            for (const auto& element : *list)
                if (auto armor = Card(&element, {ArmorCardSaveDataName}, "ArmorSaveDatas"))
                    target.ArmorSaveDatas.push_back(std::static_pointer_cast<ArmorCardSaveData>(armor));
    }
    if (auto list = List(root, "DeckCardsId", Int32TypeName))
        for (const auto& element : *list)
            cards.DeckCardsId.push_back(static_cast<std::int32_t>(Integer(root, "DeckCardsId", &element)));
    return cards;
}

template <typename Record, typename Map>
std::optional<Record> ReadFile(std::span<const std::uint8_t> bytes, std::string_view rootName, Map map)
{
    std::string error;
    try
    {
        auto read = Engine::NrbfReader::Read(bytes);
        if (!read.Ok())
            error = read.Error;
        else if (read.Root->Kind != NrbfObjectKind::Class || read.Root->ClassName != RecordName(rootName))
            error = fmt::format("the file holds \"{}\", not {}", read.Root->ClassName, rootName);
        else
        {
            GraphReader reader;
            return map(reader, *read.Root);
        }
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
    }
    Engine::Log::Error("The save file of {} could not be read: {}", rootName, error);
    return std::nullopt;
}

} // namespace

std::vector<std::uint8_t> Serialize(const ProfileSaveData& profile)
{
    GraphBuilder builder;
    return WriteGraph(BuildProfile(builder, profile), "profile");
}

std::vector<std::uint8_t> Serialize(const PlayerCardsSaveData& cards)
{
    GraphBuilder builder;
    return WriteGraph(BuildCards(builder, cards), "card collections");
}

std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes)
{
    return ReadFile<ProfileSaveData>(bytes, "ProfileSaveData",
                                     [](GraphReader& reader, const NrbfObject& root)
                                     { return reader.Profile(root); });
}

std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes)
{
    return ReadFile<PlayerCardsSaveData>(bytes, "PlayerCardsSaveData",
                                         [](GraphReader& reader, const NrbfObject& root)
                                         { return reader.Cards(root); });
}

} // namespace Cindervault::SaveLoadLogic
