#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
class PlayerStatsConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Player
{

class PlayerCards;
class PlayerProfile;

// The levels of the ten stats, bought with level points, and their values from the stat table. Level points
// are paid by the caller; this only records the new level.
class PlayerStatsManager
{
public:
    PlayerStatsManager();

    void Inject(Engine::Container& container);

    void ChangeStat(GlobalEnums::PlayerStatType statType, int level);
    bool CanUpgradeAnyStat() const;
    // "0" (0 for the float), with a logged error, when the stat has no entry, no row or no usable value.
    std::string GetStatStringValue(GlobalEnums::PlayerStatType statType) const;
    float GetStatFloatValue(GlobalEnums::PlayerStatType statType) const;
    // The value of the skill stat of the weapon in hand, "0" without one.
    std::string GetStatAtkByCurWeapon() const;

    SaveLoadLogic::ProfileSaveData& SaveData() const;
    std::vector<SaveLoadLogic::PlayerStatSaveData>& StatSaveDatas() const;
    SaveLoadLogic::EquipmentSaveData& EquipmentSaveData() const;

private:
    const SaveLoadLogic::PlayerStatSaveData* FindStat(GlobalEnums::PlayerStatType statType) const;

    std::map<GlobalEnums::PlayerStatType, GlobalEnums::PlayerAttributeType> _changeableAttributes;

    PlayerProfile* _playerProfile = nullptr;
    PlayerCards* _playerCards = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    Storages::PlayerStatsConfigStorage* _playerStatsConfigStorage = nullptr;
};

} // namespace Cindervault::GameLogic::Player
