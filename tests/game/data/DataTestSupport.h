#pragma once

#include "game/data/StorageLoader.h"

#include <map>
#include <string>

namespace DataTestSupport
{

// The fifteen storages over injected table texts ("Configs/<name>" -> text); a name without text reads as a
// missing resource. Every class-wide table is dropped again on destruction, so tests do not leak rows.
class FakeConfigs
{
public:
    FakeConfigs()
    {
        UnloadAll();
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [this](const std::string& path)
            {
                auto found = Texts.find(path);
                return found == Texts.end() ? std::string() : found->second;
            });
    }
    ~FakeConfigs()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource({});
        UnloadAll();
    }
    FakeConfigs(const FakeConfigs&) = delete;
    FakeConfigs& operator=(const FakeConfigs&) = delete;

    void Set(const std::string& name, std::string text) { Texts["Configs/" + name] = std::move(text); }

    void UnloadAll()
    {
        for (auto* storage : Loader.Storages())
            storage->Unload();
    }

    std::map<std::string, std::string> Texts;

    Cindervault::Storages::GeneralConfigStorage General;
    Cindervault::Storages::LoadingQuotesConfigStorage Quotes;
    Cindervault::Storages::LevelRoomsConfigStorage LevelRooms;
    Cindervault::Storages::CardsConfigStorage Cards;
    Cindervault::Storages::LocalizationConfigStorage Localization;
    Cindervault::Storages::PlayerProfileConfigStorage PlayerProfile;
    Cindervault::Storages::PlayerStatsConfigStorage PlayerStats;
    Cindervault::Storages::PlayerPerksConfigStorage PlayerPerks;
    Cindervault::Storages::ComboConfigStorage Combo;
    Cindervault::Storages::PlayerUltimatesConfigStorage Ultimates;
    Cindervault::Storages::DropConfigStorage Drop;
    Cindervault::Storages::DialogueConfigStorage Dialogue;
    Cindervault::Storages::DialogueLocalizationConfigStorage DialogueLocalization;
    Cindervault::Storages::NpcShopConfigStorage NpcShop;
    Cindervault::Storages::QuestsConfigStorage Quests;
    Cindervault::Storages::StorageLoader Loader{
        General,       Quotes,      LevelRooms,           Cards,   Localization,
        PlayerProfile, PlayerStats, PlayerPerks,          Combo,   Ultimates,
        Drop,          Dialogue,    DialogueLocalization, NpcShop, Quests};
};

// A JSON string holding the given JSON text, as the tables hold their text-held cells.
inline std::string TextHeld(const std::string& json)
{
    std::string quoted = "\"";
    for (char c : json)
    {
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

} // namespace DataTestSupport
