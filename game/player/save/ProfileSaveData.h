#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/ISaveData.h"
#include "game/player/save/PlayerAttributeUpgradeSaveData.h"
#include "game/player/save/TutorialType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

template <typename Record> struct SaveFields;

struct PlayerAttributeSaveData
{
    GlobalEnums::PlayerAttributeType AttributeType = GlobalEnums::PlayerAttributeType::None;
    std::string AttributeValue;
};

struct PlayerStatSaveData
{
    PlayerStatSaveData() = default;
    explicit PlayerStatSaveData(GlobalEnums::PlayerStatType statType, std::int32_t level = 0)
        : StatType(statType), Level(level)
    {
    }

    GlobalEnums::PlayerStatType StatType = GlobalEnums::PlayerStatType::None;
    std::int32_t Level = 0;
};

struct PlayerPerkSaveItem
{
    GlobalEnums::PlayerPerkType PerkType = GlobalEnums::PlayerPerkType::None;
    std::int32_t UnlockLevel = 0;
    bool IsNeedShowTransition = false;
};

// The slots are shared with AllPerks: a change through either is a change of the other.
struct PlayerPerkSaveData
{
    std::shared_ptr<PlayerPerkSaveItem> FirstPerk;
    std::shared_ptr<PlayerPerkSaveItem> SecondPerk;
    std::shared_ptr<PlayerPerkSaveItem> ThirdPerk;
    std::vector<std::shared_ptr<PlayerPerkSaveItem>> AllPerks;

    void Initialize();
};

struct PlayerSettingsSaveData
{
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    std::string Language = "en_US";
    bool IsRateRewardReceived = false;
};

struct PlayerActiveQuestSaveData
{
    std::int32_t QuestId = 0;
    std::int32_t CurrentProgress = 0;
};

// The profile file's root. A list left out of a stored file reads as absent, so Initialize can tell it from
// a list that is there but empty.
class ProfileSaveData : public ISaveData
{
public:
    // An empty record, as a file holding none of the members would read; the codec fills it.
    ProfileSaveData() = default;

    // A new player's profile; the language is the device language's code.
    static ProfileSaveData CreateNew(std::string languageCode);
    // The name a hero has until the player gives one: "@" and the first four characters of the user id, as
    // many as there are (a short or damaged id gives a shorter name, never bytes past its end).
    static std::string DefaultPlayerName(std::string_view userId);

    void Initialize();

    std::string GetAttributeSave(GlobalEnums::PlayerAttributeType type, std::string_view defaultValue);
    void ChangeAttributeSave(GlobalEnums::PlayerAttributeType type, std::string_view value);
    void ChangeStatSave(GlobalEnums::PlayerStatType statType, std::int32_t level);
    void CompleteTutorial(Tutorial::TutorialType type);
    void UnCompleteTutorial(Tutorial::TutorialType type);
    void AddAttributeUpgradeSave(GlobalEnums::PlayerAttributeType type, std::string_view value);
    std::string GetAttributeUpgradeSaveValue(GlobalEnums::PlayerAttributeType type);
    void SaveActiveQuestData(std::int32_t questId, std::int32_t currentProgress);

    std::optional<std::vector<PlayerAttributeUpgradeSaveData>>& AttributeUpgradeSaves()
    {
        return _attributeUpgradeSaves;
    }
    const std::optional<std::vector<PlayerAttributeUpgradeSaveData>>& AttributeUpgradeSaves() const
    {
        return _attributeUpgradeSaves;
    }

    std::string PlayerName;
    std::int32_t PlayerLevel = 0;
    GlobalEnums::PlayerClassType PlayerClass = GlobalEnums::PlayerClassType::Any;
    std::int32_t ExpAmount = 0;
    std::string GoldAmount;
    std::int32_t CrystalsAmount = 0;
    std::optional<std::vector<PlayerAttributeSaveData>> AttributeSaveDatas;
    std::int32_t LevelPoints = 0;
    std::optional<std::vector<PlayerStatSaveData>> StatsSaveDatas;
    std::int32_t NextPerkUnlockLevel = 0;
    std::shared_ptr<PlayerPerkSaveData> PerkSaveData;
    std::optional<std::vector<Tutorial::TutorialType>> CompletedTutorials;
    std::shared_ptr<PlayerSettingsSaveData> SettingsSaveData;
    std::shared_ptr<PlayerActiveQuestSaveData> ActiveQuestSaveData;
    std::string UserID;

private:
    template <typename Record> friend struct SaveFields;

    std::optional<std::vector<PlayerAttributeUpgradeSaveData>> _attributeUpgradeSaves;
};

} // namespace Cindervault::SaveLoadLogic
