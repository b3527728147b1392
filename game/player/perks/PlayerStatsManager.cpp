/*
 * Reads and records the levels of the hero's stats and turns them into values from the stat table.
 * The levels are not kept here: each access goes through PlayerProfile to the live record, so a
 * profile replaced by a load is picked up at the next call. A value is found in two steps, first
 * the saved entry for the stat and then the table row for its level. Inject has to run before the
 * other methods, as they use the resolved pointers without checking them.
 */
#include "game/player/perks/PlayerStatsManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::CardHandType;
using GlobalEnums::CardType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerClassType;
using GlobalEnums::PlayerStatType;

// Pairs each stat that feeds a maximum with its attribute, matching the sums in PlayerProfile:
// Intelligence goes into the mana total and Stamina into the energy total. A stat added to one of
// those sums needs an entry here too, or ChangeStat will not announce the new maximum.
PlayerStatsManager::PlayerStatsManager()
    : _changeableAttributes{{PlayerStatType::Health, PlayerAttributeType::Health},
                            {PlayerStatType::Intelligence, PlayerAttributeType::Mana},
                            {PlayerStatType::Stamina, PlayerAttributeType::Energy}}
{
}

void PlayerStatsManager::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<PlayerProfile>();
    _playerCards = &container.Resolve<PlayerCards>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _cardsConfigStorage = &container.Resolve<Storages::CardsConfigStorage>();
    _playerStatsConfigStorage = &container.Resolve<Storages::PlayerStatsConfigStorage>();
}

SaveLoadLogic::ProfileSaveData& PlayerStatsManager::SaveData() const
{
    return *_playerProfile->GetProfileSaveData();
}

// Creates the list inside the profile record when it is absent, so callers get a real, possibly
// empty, list. This changes the record even though the method is const.
std::vector<SaveLoadLogic::PlayerStatSaveData>& PlayerStatsManager::StatSaveDatas() const
{
    auto& stats = SaveData().StatsSaveDatas;
    if (!stats)
        stats.emplace();
    return *stats;
}

SaveLoadLogic::EquipmentSaveData& PlayerStatsManager::EquipmentSaveData() const
{
    return _playerCards->GetEquipmentSaveData();
}

// Writes the level as given, without checking it against the table or the level points. The signal
// comes after the record is changed, so a listener that asks the profile for its maximum gets the
// new value. Stats outside the map are saved without a signal.
void PlayerStatsManager::ChangeStat(PlayerStatType statType, int level)
{
    SaveData().ChangeStatSave(statType, level);
    _saveLoadManager->SavePlayer(false);
    if (auto found = _changeableAttributes.find(statType); found != _changeableAttributes.end())
        _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(found->second));
}

bool PlayerStatsManager::CanUpgradeAnyStat() const
{
    const int points = SaveData().LevelPoints;
    // Without points the answer is no, even if a next row were to cost 0.
    if (points <= 0)
        return false;
    return std::ranges::any_of(StatSaveDatas(),
                               [&](const auto& stat)
                               {
                                   // Looks one level ahead; a missing row means the stat has
                                   // nothing further to buy. With 3 points and a stat at level 4,
                                   // a level 5 row that requires 2 gives true.
                                   const auto* next = _playerStatsConfigStorage->GetStatConfig(
                                       stat.StatType, stat.Level + 1);
                                   return next && next->points_required <= points;
                               });
}

// The pointer leads into the saved list itself, so it must not be kept across a change to that
// list or a replaced profile. Null means the stat has no entry.
const SaveLoadLogic::PlayerStatSaveData* PlayerStatsManager::FindStat(PlayerStatType statType) const
{
    const auto& stats = StatSaveDatas();
    auto found = std::ranges::find(stats, statType, &SaveLoadLogic::PlayerStatSaveData::StatType);
    return found == stats.end() ? nullptr : &*found;
}

std::string PlayerStatsManager::GetStatStringValue(PlayerStatType statType) const
{
    const auto name = GlobalEnums::ToString(statType);
    const auto* stat = FindStat(statType);
    if (!stat)
    {
        Engine::Log::Error("Can't get stat {} save!", name);
        return "0";
    }
    const auto* row = _playerStatsConfigStorage->GetStatConfig(statType, stat->Level);
    if (!row)
    {
        Engine::Log::Error("Can't get stat {} config!", name);
        return "0";
    }
    if (row->stat_value.empty())
    {
        Engine::Log::Error("Stat {} value is empty!", name);
        return "0";
    }
    return row->stat_value;
}

float PlayerStatsManager::GetStatFloatValue(PlayerStatType statType) const
{
    const auto name = GlobalEnums::ToString(statType);
    const auto* stat = FindStat(statType);
    if (!stat)
    {
        Engine::Log::Error("Can't get stat {} save!", name);
        return 0.0f;
    }
    const auto* row = _playerStatsConfigStorage->GetStatConfig(statType, stat->Level);
    if (!row)
    {
        Engine::Log::Error("Can't get stat {} config!", name);
        return 0.0f;
    }
    std::string_view text = row->stat_value;
    // Spaces and line ends around the number are cut before parsing: for " 2.5 " first is 1 and
    // last is 3, so three characters, "2.5", are passed on. Text made up only of such characters
    // skips the parse and ends in the error below.
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    std::optional<float> value;
    if (first != std::string_view::npos)
        value = Engine::NumberText::ParseFloat(text.substr(first, last - first + 1));
    if (!value)
    {
        Engine::Log::Error("Can't parse stat {} config to float!", name);
        return 0.0f;
    }
    return *value;
}

std::string PlayerStatsManager::GetStatAtkByCurWeapon() const
{
    // Only the first weapon in the list counts. An empty hand is a normal state, so it gives "0"
    // without a logged error.
    const auto weapons = SaveLoadLogic::EquipmentSaveDataExtensions::GetCurrentWeapon(EquipmentSaveData());
    if (weapons.empty())
        return "0";
    const auto* row = _cardsConfigStorage->GetCardConfig<Storages::Datas::CardWeaponConfigData>(
        CardType::Weapon, weapons.front()->CardId);
    if (!row)
        return "0";
    // The class weapons train their own skill whatever their grip.
    if (row->player_class == PlayerClassType::Archer)
        return GetStatStringValue(PlayerStatType::Archery);
    if (row->player_class == PlayerClassType::Wizard)
        return GetStatStringValue(PlayerStatType::MagicWeapon);
    // Grip is checked after class, so a two-handed weapon of the Archer class has already returned
    // Archery and does not get here.
    if (row->hand_type == CardHandType::TwoHanded)
        return GetStatStringValue(PlayerStatType::TwoHanded);
    if (row->hand_type == CardHandType::OneHanded)
        return GetStatStringValue(PlayerStatType::OneHanded);
    return "0";
}

} // namespace Cindervault::GameLogic::Player
