#pragma once

#include "engine/async/Task.h"
#include "game/data/GeneralDatas.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/modules/IAudioSettings.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/save/TutorialType.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"

#include <memory>
#include <string>
#include <string_view>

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
class PlayerProfileConfigStorage;
class LocalizationConfigStorage;
class DialogueLocalizationConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Player
{

class IPlayerDebuffManager;
class PlayerCards;
class PlayerStatsManager;

// Owns the live profile record: level, experience, gold and crystals change only here. The hero's maxima,
// attack and defence are derived on every call, so they can never go stale against equipment or stats.
// The music and sound switches the audio module honours are the ones in the profile's settings record.
class PlayerProfile final : public SaveLoadLogic::IProfileSaveDataHolder,
                            public Utils::Modules::IAudioSettings
{
public:
    void Inject(Engine::Container& container);

    Engine::Task<void> Initialize(bool isFirstOpen);
    // Whether Initialize found the hero in the profile file (rather than making a new one).
    bool IsLoadedFromSave() const { return _isLoadedFromSave; }
    // The stored hero (or a new one) is live; set once Initialize has ended.
    bool IsInitialized() const { return _isInitialized; }

    const SaveLoadLogic::ProfileSaveData* GetProfileSaveData() const override
    {
        return _profileSaveData.get();
    }
    SaveLoadLogic::ProfileSaveData* GetProfileSaveData() { return _profileSaveData.get(); }
    void SetProfileSaveData(SaveLoadLogic::ProfileSaveData profileSaveData);

    // Null while the current level has no row in the level table.
    const Storages::Datas::PlayerLevelConfigData* GetPlayerConfig() const { return _playerConfig; }
    void SetPlayerConfig(const Storages::Datas::PlayerLevelConfigData* playerConfig)
    {
        _playerConfig = playerConfig;
    }

    int Level() const { return _profileSaveData->PlayerLevel; }
    GlobalEnums::PlayerClassType Class() const { return _profileSaveData->PlayerClass; }
    const std::string& GoldAmount() const { return _profileSaveData->GoldAmount; }
    int CrystalsAmount() const { return _profileSaveData->CrystalsAmount; }
    int ExpAmount() const { return _profileSaveData->ExpAmount; }
    SaveLoadLogic::PlayerSettingsSaveData& SettingsSaveData() const
    {
        return *_profileSaveData->SettingsSaveData;
    }
    // Until the profile has been read these answer the settings record's defaults.
    bool IsMusicOn() const override { return AudioSettings().IsMusicOn; }
    bool IsSoundOn() const override { return AudioSettings().IsSoundOn; }
    PlayerStatsManager& StatsManager();
    // Null when the scene has no debuff manager; the hero then has no debuffs.
    IPlayerDebuffManager* DebuffManager();

    void ChangeResource(GlobalEnums::ResourceType resourceType, std::string_view amount, bool isNeedToNotify);
    void CheckPlayerLevelUp();
    bool IsEnoughResource(GlobalEnums::ResourceType resourceType, std::string_view amount) const;
    bool IsEnoughCrystals(int neededCrystals) const;
    void RefreshPlayerConfig();
    void CompleteTutorial(Tutorial::TutorialType tutorialType);
    void ClearSavedBossReplyData();

    std::string GetPlayerGeneralHp();
    std::string GetPlayerGeneralMp();
    std::string GetPlayerGeneralEp();
    std::string GetPlayerGeneralDef();
    std::string GetPlayerGeneralAtk();

private:
    const SaveLoadLogic::PlayerSettingsSaveData& AudioSettings() const;
    // A damaged or hand-edited file may hold what the game cannot show or compute with; each such value is
    // replaced once here, so it is neither shown nor saved back.
    void NormaliseStoredValues();
    PlayerCards& Cards();
    std::string LevelValue(std::string Storages::Datas::PlayerLevelConfigData::*field) const;
    void Save();

    std::unique_ptr<SaveLoadLogic::ProfileSaveData> _profileSaveData;
    bool _isInitialized = false;
    const Storages::Datas::PlayerLevelConfigData* _playerConfig = nullptr;

    Engine::Container* _container = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Storages::PlayerProfileConfigStorage* _playerProfileConfigStorage = nullptr;
    Storages::LocalizationConfigStorage* _localizationConfigStorage = nullptr;
    Storages::DialogueLocalizationConfigStorage* _dialogueLocalizationConfigStorage = nullptr;
    // These three depend on the profile themselves, so they are found on first use.
    PlayerCards* _playerCards = nullptr;
    PlayerStatsManager* _playerStatsManager = nullptr;
    IPlayerDebuffManager* _playerDebuffManager = nullptr;
    bool _isDebuffManagerResolved = false;
    bool _isLoadedFromSave = false;
};

} // namespace Cindervault::GameLogic::Player
