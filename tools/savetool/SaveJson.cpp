#include "SaveJson.h"

#include <stdexcept>

namespace SaveTool
{

using namespace Cindervault::SaveLoadLogic;
namespace Enums = Cindervault::GlobalEnums;
using Json = nlohmann::ordered_json;
using Cindervault::Tutorial::TutorialType;

namespace
{

template <typename E> std::string EnumText(E value)
{
    return Enums::ToString(value);
}

template <typename E> E EnumFrom(const nlohmann::json& json, const char* key)
{
    if (!json.contains(key) || json.at(key).is_null())
        return E{};
    const auto& value = json.at(key);
    if (value.is_number_integer())
        return static_cast<E>(value.get<std::int32_t>());
    auto parsed = Enums::TryParse<E>(value.get<std::string>());
    if (!parsed)
        throw std::invalid_argument(std::string(key) + ": \"" + value.get<std::string>() + "\" names no " +
                                    std::string(Enums::EnumTypeName<E>()));
    return *parsed;
}

template <typename T> T ValueOr(const nlohmann::json& json, const char* key, T fallback)
{
    if (!json.contains(key) || json.at(key).is_null())
        return fallback;
    return json.at(key).get<T>();
}

bool Has(const nlohmann::json& json, const char* key)
{
    return json.contains(key) && !json.at(key).is_null();
}

Json PerkItemJson(const PlayerPerkSaveItem& item)
{
    return {{"PerkType", EnumText(item.PerkType)},
            {"UnlockLevel", item.UnlockLevel},
            {"IsNeedShowTransition", item.IsNeedShowTransition}};
}

std::shared_ptr<PlayerPerkSaveItem> PerkItemFrom(const nlohmann::json& json)
{
    if (json.is_null())
        return nullptr;
    auto item = std::make_shared<PlayerPerkSaveItem>();
    item->PerkType = EnumFrom<Enums::PlayerPerkType>(json, "PerkType");
    item->UnlockLevel = ValueOr(json, "UnlockLevel", 0);
    item->IsNeedShowTransition = ValueOr(json, "IsNeedShowTransition", false);
    return item;
}

Json CardJson(const std::shared_ptr<CardSaveData>& card)
{
    if (!card)
        return nullptr;
    Json json;
    if (const auto* weapon = dynamic_cast<const WeaponCardSaveData*>(card.get()))
    {
        json["Kind"] = "Weapon";
        json["HandArrangement"] = EnumText(weapon->HandArrangement);
        json["CardHandType"] = EnumText(weapon->CardHandType);
    }
    else if (const auto* armor = dynamic_cast<const ArmorCardSaveData*>(card.get()))
    {
        json["Kind"] = "Armor";
        json["CardBodyType"] = EnumText(armor->CardBodyType);
    }
    else
        json["Kind"] = "Card";
    json["CardType"] = EnumText(card->CardType);
    json["CardId"] = card->CardId;
    return json;
}

std::shared_ptr<CardSaveData> CardFrom(const nlohmann::json& json)
{
    if (json.is_null())
        return nullptr;
    std::string kind = ValueOr<std::string>(json, "Kind", "Card");
    std::shared_ptr<CardSaveData> card;
    if (kind == "Weapon")
    {
        auto weapon = std::make_shared<WeaponCardSaveData>();
        weapon->HandArrangement = EnumFrom<Enums::DirectionType>(json, "HandArrangement");
        weapon->CardHandType = EnumFrom<Enums::CardHandType>(json, "CardHandType");
        card = weapon;
    }
    else if (kind == "Armor")
    {
        auto armor = std::make_shared<ArmorCardSaveData>();
        armor->CardBodyType = EnumFrom<Enums::CardBodyType>(json, "CardBodyType");
        card = armor;
    }
    else if (kind == "Card")
        card = std::make_shared<CardSaveData>();
    else
        throw std::invalid_argument("card kind \"" + kind + "\" is none of Card, Weapon, Armor");
    card->CardType = EnumFrom<Enums::CardType>(json, "CardType");
    card->CardId = ValueOr(json, "CardId", 0);
    return card;
}

template <typename T> std::shared_ptr<T> CardAs(const nlohmann::json& json, const char* what)
{
    auto card = CardFrom(json);
    if (!card)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(card);
    if (!typed)
        throw std::invalid_argument(std::string(what) + " holds a card of another kind");
    return typed;
}

} // namespace

Json ToJson(const ProfileSaveData& profile)
{
    Json json;
    json["kind"] = "profile";
    json["PlayerName"] = profile.PlayerName;
    json["PlayerLevel"] = profile.PlayerLevel;
    json["PlayerClass"] = EnumText(profile.PlayerClass);
    json["ExpAmount"] = profile.ExpAmount;
    json["GoldAmount"] = profile.GoldAmount;
    json["CrystalsAmount"] = profile.CrystalsAmount;
    json["AttributeSaveDatas"] = nullptr;
    if (profile.AttributeSaveDatas)
    {
        json["AttributeSaveDatas"] = Json::array();
        for (const auto& entry : *profile.AttributeSaveDatas)
            json["AttributeSaveDatas"].push_back(
                {{"AttributeType", EnumText(entry.AttributeType)}, {"AttributeValue", entry.AttributeValue}});
    }
    json["LevelPoints"] = profile.LevelPoints;
    json["StatsSaveDatas"] = nullptr;
    if (profile.StatsSaveDatas)
    {
        json["StatsSaveDatas"] = Json::array();
        for (const auto& entry : *profile.StatsSaveDatas)
            json["StatsSaveDatas"].push_back(
                {{"StatType", EnumText(entry.StatType)}, {"Level", entry.Level}});
    }
    json["NextPerkUnlockLevel"] = profile.NextPerkUnlockLevel;
    json["PerkSaveData"] = nullptr;
    if (const auto& perks = profile.PerkSaveData)
    {
        Json perkJson;
        const std::pair<const char*, const std::shared_ptr<PlayerPerkSaveItem>*> slots[] = {
            {"FirstPerk", &perks->FirstPerk},
            {"SecondPerk", &perks->SecondPerk},
            {"ThirdPerk", &perks->ThirdPerk}};
        for (const auto& [name, slot] : slots)
            perkJson[name] = *slot ? PerkItemJson(**slot) : Json(nullptr);
        perkJson["AllPerks"] = Json::array();
        for (const auto& item : perks->AllPerks)
        {
            Json entry = item ? PerkItemJson(*item) : Json(nullptr);
            for (const auto& [name, slot] : slots)
                if (item && item == *slot)
                {
                    entry = name;
                    break;
                }
            perkJson["AllPerks"].push_back(entry);
        }
        json["PerkSaveData"] = perkJson;
    }
    json["CompletedTutorials"] = nullptr;
    if (profile.CompletedTutorials)
    {
        json["CompletedTutorials"] = Json::array();
        for (auto type : *profile.CompletedTutorials)
            json["CompletedTutorials"].push_back(EnumText(type));
    }
    json["SettingsSaveData"] = nullptr;
    if (const auto& settings = profile.SettingsSaveData)
        json["SettingsSaveData"] = {{"IsSoundOn", settings->IsSoundOn},
                                    {"IsMusicOn", settings->IsMusicOn},
                                    {"Language", settings->Language},
                                    {"IsRateRewardReceived", settings->IsRateRewardReceived}};
    json["ActiveQuestSaveData"] = nullptr;
    if (const auto& quest = profile.ActiveQuestSaveData)
        json["ActiveQuestSaveData"] = {{"QuestId", quest->QuestId},
                                       {"CurrentProgress", quest->CurrentProgress}};
    json["UserID"] = profile.UserID;
    json["AttributeUpgradeSaves"] = nullptr;
    if (const auto& upgrades = profile.AttributeUpgradeSaves())
    {
        json["AttributeUpgradeSaves"] = Json::array();
        for (const auto& entry : *upgrades)
            json["AttributeUpgradeSaves"].push_back(
                {{"Type", EnumText(entry.Type())}, {"Value", entry.Value()}});
    }
    return json;
}

ProfileSaveData ProfileFromJson(const nlohmann::json& json)
{
    ProfileSaveData profile;
    profile.PlayerName = ValueOr<std::string>(json, "PlayerName", "");
    profile.PlayerLevel = ValueOr(json, "PlayerLevel", 0);
    profile.PlayerClass = EnumFrom<Enums::PlayerClassType>(json, "PlayerClass");
    profile.ExpAmount = ValueOr(json, "ExpAmount", 0);
    profile.GoldAmount = ValueOr<std::string>(json, "GoldAmount", "");
    profile.CrystalsAmount = ValueOr(json, "CrystalsAmount", 0);
    if (Has(json, "AttributeSaveDatas"))
    {
        auto& list = profile.AttributeSaveDatas.emplace();
        for (const auto& entry : json.at("AttributeSaveDatas"))
            list.push_back({EnumFrom<Enums::PlayerAttributeType>(entry, "AttributeType"),
                            ValueOr<std::string>(entry, "AttributeValue", "")});
    }
    profile.LevelPoints = ValueOr(json, "LevelPoints", 0);
    if (Has(json, "StatsSaveDatas"))
    {
        auto& list = profile.StatsSaveDatas.emplace();
        for (const auto& entry : json.at("StatsSaveDatas"))
            list.emplace_back(EnumFrom<Enums::PlayerStatType>(entry, "StatType"), ValueOr(entry, "Level", 0));
    }
    profile.NextPerkUnlockLevel = ValueOr(json, "NextPerkUnlockLevel", 0);
    if (Has(json, "PerkSaveData"))
    {
        const auto& perkJson = json.at("PerkSaveData");
        auto& perks = *(profile.PerkSaveData = std::make_shared<PlayerPerkSaveData>());
        auto slot = [&](const char* name)
        { return Has(perkJson, name) ? PerkItemFrom(perkJson.at(name)) : nullptr; };
        perks.FirstPerk = slot("FirstPerk");
        perks.SecondPerk = slot("SecondPerk");
        perks.ThirdPerk = slot("ThirdPerk");
        if (Has(perkJson, "AllPerks"))
            for (const auto& entry : perkJson.at("AllPerks"))
            {
                std::shared_ptr<PlayerPerkSaveItem> item;
                if (entry.is_string())
                {
                    auto name = entry.get<std::string>();
                    item = name == "FirstPerk"    ? perks.FirstPerk
                           : name == "SecondPerk" ? perks.SecondPerk
                           : name == "ThirdPerk"
                               ? perks.ThirdPerk
                               : throw std::invalid_argument("AllPerks names no slot \"" + name + "\"");
                }
                else
                    item = PerkItemFrom(entry);
                if (item)
                    perks.AllPerks.push_back(item);
            }
    }
    if (Has(json, "CompletedTutorials"))
    {
        auto& list = profile.CompletedTutorials.emplace();
        for (const auto& entry : json.at("CompletedTutorials"))
            list.push_back(EnumFrom<TutorialType>(nlohmann::json{{"t", entry}}, "t"));
    }
    if (Has(json, "SettingsSaveData"))
    {
        const auto& source = json.at("SettingsSaveData");
        auto& settings = *(profile.SettingsSaveData = std::make_shared<PlayerSettingsSaveData>());
        settings.IsSoundOn = ValueOr(source, "IsSoundOn", false);
        settings.IsMusicOn = ValueOr(source, "IsMusicOn", false);
        settings.Language = ValueOr<std::string>(source, "Language", "");
        settings.IsRateRewardReceived = ValueOr(source, "IsRateRewardReceived", false);
    }
    if (Has(json, "ActiveQuestSaveData"))
    {
        const auto& source = json.at("ActiveQuestSaveData");
        profile.SaveActiveQuestData(ValueOr(source, "QuestId", 0), ValueOr(source, "CurrentProgress", 0));
    }
    profile.UserID = ValueOr<std::string>(json, "UserID", "");
    if (Has(json, "AttributeUpgradeSaves"))
    {
        auto& list = profile.AttributeUpgradeSaves().emplace();
        for (const auto& entry : json.at("AttributeUpgradeSaves"))
            list.emplace_back(EnumFrom<Enums::PlayerAttributeType>(entry, "Type"),
                              ValueOr<std::string>(entry, "Value", "0"));
    }
    return profile;
}

Json ToJson(const PlayerCardsSaveData& cards)
{
    Json json;
    json["kind"] = "cards";
    json["inventorySaveData"] = nullptr;
    if (const auto& inventory = cards.inventorySaveData)
    {
        Json containers = Json::array();
        for (const auto& container : inventory->ContainerSaveDatas)
        {
            Json list = Json::array();
            for (const auto& card : container->Cards)
                list.push_back(CardJson(card));
            containers.push_back({{"InventoryZoneType", EnumText(container->InventoryZoneType)},
                                  {"Cards", list},
                                  {"MaxCardsAmount", container->MaxCardsAmount},
                                  {"AdditionalCardsAmount", container->AdditionalCardsAmount}});
        }
        json["inventorySaveData"] = {{"ContainerSaveDatas", containers}};
    }
    json["EquipmentSaveData"] = nullptr;
    if (const auto& equipment = cards.EquipmentSaveData)
    {
        Json armor = Json::array();
        for (const auto& card : equipment->ArmorSaveDatas)
            armor.push_back(CardJson(card));
        Json left = equipment->LeftHandWeapon && equipment->LeftHandWeapon == equipment->RightHandWeapon
                        ? Json("RightHandWeapon")
                        : CardJson(equipment->LeftHandWeapon);
        json["EquipmentSaveData"] = {{"RightHandWeapon", CardJson(equipment->RightHandWeapon)},
                                     {"LeftHandWeapon", left},
                                     {"ArmorSaveDatas", armor}};
    }
    json["DeckCardsId"] = cards.DeckCardsId;
    return json;
}

PlayerCardsSaveData CardsFromJson(const nlohmann::json& json)
{
    PlayerCardsSaveData cards;
    if (Has(json, "inventorySaveData"))
    {
        auto& inventory = *(cards.inventorySaveData = std::make_shared<InventorySaveData>());
        const auto& source = json.at("inventorySaveData");
        if (Has(source, "ContainerSaveDatas"))
            for (const auto& entry : source.at("ContainerSaveDatas"))
            {
                auto container = std::make_shared<InventorySaveData::InventoryContainerSaveData>();
                container->InventoryZoneType = EnumFrom<Enums::DropZoneType>(entry, "InventoryZoneType");
                if (Has(entry, "Cards"))
                    for (const auto& card : entry.at("Cards"))
                        if (auto record = CardFrom(card))
                            container->Cards.push_back(record);
                container->MaxCardsAmount = ValueOr(entry, "MaxCardsAmount", 0);
                container->AdditionalCardsAmount = ValueOr(entry, "AdditionalCardsAmount", 0);
                inventory.ContainerSaveDatas.push_back(container);
            }
    }
    if (Has(json, "EquipmentSaveData"))
    {
        auto& equipment = *(cards.EquipmentSaveData = std::make_shared<EquipmentSaveData>());
        const auto& source = json.at("EquipmentSaveData");
        if (Has(source, "RightHandWeapon"))
            equipment.RightHandWeapon =
                CardAs<WeaponCardSaveData>(source.at("RightHandWeapon"), "RightHandWeapon");
        if (Has(source, "LeftHandWeapon"))
        {
            const auto& left = source.at("LeftHandWeapon");
            equipment.LeftHandWeapon = left.is_string() && left.get<std::string>() == "RightHandWeapon"
                                           ? equipment.RightHandWeapon
                                           : CardAs<WeaponCardSaveData>(left, "LeftHandWeapon");
        }
        if (Has(source, "ArmorSaveDatas"))
            for (const auto& card : source.at("ArmorSaveDatas"))
                if (auto armor = CardAs<ArmorCardSaveData>(card, "ArmorSaveDatas"))
                    equipment.ArmorSaveDatas.push_back(armor);
    }
    if (Has(json, "DeckCardsId"))
        cards.DeckCardsId = json.at("DeckCardsId").get<std::vector<std::int32_t>>();
    return cards;
}

} // namespace SaveTool
