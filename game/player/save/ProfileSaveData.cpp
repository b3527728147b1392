/*
 * Creates a player's profile, fills in parts that are absent and edits its lists. CreateNew builds
 * a fresh profile, while Initialize supplies defaults just for what is missing, so running it
 * again leaves present data alone. The attribute and stat methods search their list by type and
 * append an entry when none matches, so even a getter can change the profile.
 */
#include "game/player/save/ProfileSaveData.h"

#include "engine/core/Guid.h"

#include <algorithm>

namespace Cindervault::SaveLoadLogic
{

using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerStatType;

// Meant for a fresh record: AllPerks is appended to and not cleared, so a second call would leave
// six entries.
void PlayerPerkSaveData::Initialize()
{
    FirstPerk = std::make_shared<PlayerPerkSaveItem>();
    SecondPerk = std::make_shared<PlayerPerkSaveItem>();
    ThirdPerk = std::make_shared<PlayerPerkSaveItem>();
    AllPerks.push_back(FirstPerk);
    AllPerks.push_back(SecondPerk);
    AllPerks.push_back(ThirdPerk);
}

ProfileSaveData ProfileSaveData::CreateNew(std::string languageCode)
{
    ProfileSaveData profile;
    profile.PlayerLevel = 1;
    profile.PlayerClass = GlobalEnums::PlayerClassType::Base;
    profile.GoldAmount = "0";
    profile.CompletedTutorials.emplace();
    profile.SettingsSaveData = std::make_shared<PlayerSettingsSaveData>();
    // Created before the fill, so a new profile has no upgrade entries until one is asked for.
    profile._attributeUpgradeSaves.emplace();
    // Adds stats, perks and base attributes; the lists created above count as present and stay
    // empty.
    profile.Initialize();
    profile.SettingsSaveData->Language = std::move(languageCode);
    profile.UserID = Engine::Guid::NewGuid();
    // Derived from UserID, so the id has to be made first.
    profile.PlayerName = DefaultPlayerName(profile.UserID);
    return profile;
}

std::string ProfileSaveData::DefaultPlayerName(std::string_view userId)
{
    // Counted in code points, so a multi-byte character is taken whole or not at all.
    constexpr int Characters = 4;
    size_t end = 0;
    // Each turn takes one lead byte and then its continuation bytes, whose top bits are 10. For
    // "aé1b2" the turns end at bytes 1, 3, 4 and 5, which gives "@aé1b".
    for (int taken = 0; end < userId.size() && taken < Characters; ++taken)
        do
            ++end;
        while (end < userId.size() && (static_cast<unsigned char>(userId[end]) & 0xC0) == 0x80);
    return "@" + std::string(userId.substr(0, end));
}

// Tests each part on its own, so a profile that lacks some keeps the others. Settings and the
// active quest are not touched, and their pointers may still be null afterwards.
void ProfileSaveData::Initialize()
{
    if (!StatsSaveDatas)
    {
        StatsSaveDatas.emplace();
        // The enum's entries drive the list, so a newly added stat type reaches profiles without a
        // list, but not those that already have one.
        for (const auto& entry : GlobalEnums::EnumEntries<PlayerStatType>())
            if (entry.Value != PlayerStatType::None)
                StatsSaveDatas->emplace_back(entry.Value);
        // Makes the order independent of the one in which EnumEntries yields the types.
        std::ranges::sort(*StatsSaveDatas, {}, &PlayerStatSaveData::StatType);
    }
    if (!PerkSaveData)
    {
        PerkSaveData = std::make_shared<PlayerPerkSaveData>();
        PerkSaveData->Initialize();
    }
    if (!AttributeSaveDatas)
        AttributeSaveDatas = std::vector<PlayerAttributeSaveData>{{PlayerAttributeType::Health, "100"},
                                                                  {PlayerAttributeType::Mana, "10"},
                                                                  {PlayerAttributeType::Energy, "10"}};
    // An absent list gets a zero entry for each vital, unlike the present but empty list that
    // CreateNew sets up.
    if (!_attributeUpgradeSaves)
        _attributeUpgradeSaves = std::vector<PlayerAttributeUpgradeSaveData>{
            PlayerAttributeUpgradeSaveData(PlayerAttributeType::Health),
            PlayerAttributeUpgradeSaveData(PlayerAttributeType::Mana),
            PlayerAttributeUpgradeSaveData(PlayerAttributeType::Energy)};
    if (!CompletedTutorials)
        CompletedTutorials.emplace();
}

namespace
{

// Returns the first entry with the key, or null. An absent list becomes an empty one on the way,
// which lets callers append without a test. The pointer is good only until the list grows.
template <typename T, typename Key, typename Projection>
T* FindFirst(std::optional<std::vector<T>>& list, Key key, Projection projection)
{
    if (!list)
        list.emplace();
    auto found = std::ranges::find(*list, key, projection);
    return found == list->end() ? nullptr : &*found;
}

} // namespace

std::string ProfileSaveData::GetAttributeSave(PlayerAttributeType type, std::string_view defaultValue)
{
    if (auto* entry = FindFirst(AttributeSaveDatas, type, &PlayerAttributeSaveData::AttributeType))
        return entry->AttributeValue;
    // The default is stored too, so a later call with another default still returns this one.
    AttributeSaveDatas->push_back({type, std::string(defaultValue)});
    return std::string(defaultValue);
}

void ProfileSaveData::ChangeAttributeSave(PlayerAttributeType type, std::string_view value)
{
    if (auto* entry = FindFirst(AttributeSaveDatas, type, &PlayerAttributeSaveData::AttributeType))
        entry->AttributeValue = std::string(value);
    else
        AttributeSaveDatas->push_back({type, std::string(value)});
}

void ProfileSaveData::ChangeStatSave(PlayerStatType statType, std::int32_t level)
{
    if (auto* entry = FindFirst(StatsSaveDatas, statType, &PlayerStatSaveData::StatType))
        entry->Level = level;
    else
        StatsSaveDatas->emplace_back(statType, level);
}

void ProfileSaveData::CompleteTutorial(Tutorial::TutorialType type)
{
    if (!CompletedTutorials)
        CompletedTutorials.emplace();
    // Skips a type already listed, since UnCompleteTutorial erases just one match.
    if (std::ranges::find(*CompletedTutorials, type) == CompletedTutorials->end())
        CompletedTutorials->push_back(type);
}

void ProfileSaveData::UnCompleteTutorial(Tutorial::TutorialType type)
{
    if (!CompletedTutorials)
        return;
    if (auto found = std::ranges::find(*CompletedTutorials, type); found != CompletedTutorials->end())
        CompletedTutorials->erase(found);
}

// Adds to an existing value instead of replacing it. For a new entry the amount is stored as
// given, without passing through AddValue's formatting.
void ProfileSaveData::AddAttributeUpgradeSave(PlayerAttributeType type, std::string_view value)
{
    if (auto* entry = FindFirst(_attributeUpgradeSaves, type, &PlayerAttributeUpgradeSaveData::Type))
        entry->AddValue(value);
    else
        _attributeUpgradeSaves->emplace_back(type, std::string(value));
}

std::string ProfileSaveData::GetAttributeUpgradeSaveValue(PlayerAttributeType type)
{
    if (auto* entry = FindFirst(_attributeUpgradeSaves, type, &PlayerAttributeUpgradeSaveData::Type))
        return entry->Value();
    // Asking for a missing type also records it, so it will be part of the next save.
    _attributeUpgradeSaves->emplace_back(type);
    return "0";
}

// Has room for one quest: another id overwrites the former quest together with its progress.
void ProfileSaveData::SaveActiveQuestData(std::int32_t questId, std::int32_t currentProgress)
{
    if (!ActiveQuestSaveData)
        ActiveQuestSaveData = std::make_shared<PlayerActiveQuestSaveData>();
    ActiveQuestSaveData->QuestId = questId;
    ActiveQuestSaveData->CurrentProgress = currentProgress;
}

} // namespace Cindervault::SaveLoadLogic
