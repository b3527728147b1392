/*
 * Loads or creates the hero's profile record, repairs stored values that cannot be used, applies
 * changes to resources and level, and adds up the hero's maxima, attack and defence. Inject comes
 * first and Initialize second; most other methods use the record without checking that it exists.
 * The record and _playerConfig, the table row of the current level, have to stay in step:
 * RefreshPlayerConfig looks the row up again, and CheckPlayerLevelUp moves both together. A
 * resource change passes through ChangeResource, which applies it, fires the signals and then
 * saves.
 */
#include "game/player/profile/PlayerProfile.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/LocalizationExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::DebuffType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerStatType;
using GlobalEnums::ResourceType;
using Utils::BalanceConverterExtensions;

namespace
{

// Amounts are large-number strings; a counter is an int, so a huge or damaged amount saturates instead of
// wrapping around.
std::int64_t TruncatedAmount(std::string_view amount)
{
    // The fraction is dropped toward zero, so 12.9 counts as 12 and -12.9 as -12.
    double value = std::trunc(BalanceConverterExtensions::GetNumberIncludingPrefix(amount));
    // This has to come before the clamp, which would let a NaN through to the integer cast, where
    // the result is undefined.
    if (std::isnan(value))
        return 0;
    // Four times the int32 maximum, 8589934588, lies well inside int64, so adding a counter to it
    // cannot overflow, and it is still large enough to take a full counter below zero.
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max()) * 4.0;
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

// Brings a 64-bit sum back into the counter's range: 2147483640 + 100 gives 2147483740, which is
// stored as 2147483647.
std::int32_t Saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Trims the text before parsing, so " 15 " is read as 15. Blank or unreadable text gives 0, which
// leaves the attack or defence without a percentage change.
float DebuffPercent(const std::string& value)
{
    auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return 0.0f;
    auto last = value.find_last_not_of(" \t\r\n");
    return Engine::NumberText::ParseFloat(std::string_view(value).substr(first, last - first + 1))
        .value_or(0.0f);
}

// Sums two large-number strings; a right side that starts with "-" is subtracted, which is how the
// flat debuffs are applied below.
std::string Add(std::string_view left, std::string_view right)
{
    return BalanceConverterExtensions::ChangeNumberWithPrefix(left, right);
}

} // namespace

void PlayerProfile::Inject(Engine::Container& container)
{
    _container = &container;
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _playerProfileConfigStorage = &container.Resolve<Storages::PlayerProfileConfigStorage>();
    _localizationConfigStorage = &container.Resolve<Storages::LocalizationConfigStorage>();
    _dialogueLocalizationConfigStorage = &container.Resolve<Storages::DialogueLocalizationConfigStorage>();
}

// Makes the record live in a fixed order: obtain it, complete its parts, repair its values, then
// look up what depends on them. If the reload on a first open returns nothing, the new record set
// before it stays in use.
Engine::Task<void> PlayerProfile::Initialize(bool isFirstOpen)
{
    std::optional<SaveLoadLogic::ProfileSaveData> loaded;
    if (isFirstOpen)
    {
        // The save call takes no record, so the new one has to be in place before it runs.
        SetProfileSaveData(
            SaveLoadLogic::ProfileSaveData::CreateNew(Utils::LocalizationExtensions::ToLanguageCode()));
        loaded = co_await _saveLoadManager->SaveAndReloadPlayer();
    }
    else
        loaded = co_await _saveLoadManager->LoadPlayer();

    _isLoadedFromSave = loaded && !isFirstOpen;
    if (loaded)
        SetProfileSaveData(std::move(*loaded));
    else if (!isFirstOpen)
    {
        // The hero starts over rather than the game stopping, and what was there is kept for a rescue.
        Engine::Log::Warning("No stored profile could be read; starting with a new profile");
        // The unreadable file is set aside before the new hero takes its place, so that a later
        // save does not write over it.
        co_await _saveLoadManager->KeepPlayerFileAside();
        SetProfileSaveData(
            SaveLoadLogic::ProfileSaveData::CreateNew(Utils::LocalizationExtensions::ToLanguageCode()));
    }

    _profileSaveData->Initialize();
    // SettingsSaveData() dereferences this pointer without a check, and the language set-up below
    // relies on it.
    if (!_profileSaveData->SettingsSaveData)
        _profileSaveData->SettingsSaveData = std::make_shared<SaveLoadLogic::PlayerSettingsSaveData>();
    // Runs before the config lookup because it may change the level; a row fetched earlier could
    // belong to a level the hero no longer has.
    NormaliseStoredValues();
    RefreshPlayerConfig();
    if (_localizationConfigStorage)
        _localizationConfigStorage->SetLanguageId(SettingsSaveData().Language);
    if (_dialogueLocalizationConfigStorage)
        _dialogueLocalizationConfigStorage->SetLanguageId(SettingsSaveData().Language);
    // Set last because PurchaseRewardGranter waits for this flag before it adds crystals; a grant
    // made earlier could be lost when the loaded record replaces the current one.
    _isInitialized = true;
}

// Changes the record in memory only and logs each replacement with the old value, which is why the
// warning comes before the assignment. Usable values are left as they are.
void PlayerProfile::NormaliseStoredValues()
{
    auto& profile = *_profileSaveData;
    auto fixed = [](std::string_view field, const auto& stored, const auto& used)
    { Engine::Log::Warning("The stored {} {} cannot be used; the hero has {}", field, stored, used); };
    auto atLeastZero = [&](std::string_view field, std::int32_t& value)
    {
        if (value >= 0)
            return;
        fixed(field, value, 0);
        value = 0;
    };

    // A level without a row moves to the nearest one that exists. If no nearest row is found
    // either, the level stays and _playerConfig ends up null, which LevelValue and
    // CheckPlayerLevelUp both allow for.
    if (!_playerProfileConfigStorage->GetLevelConfig(profile.PlayerLevel))
        if (const auto* nearest = _playerProfileConfigStorage->GetNearestLevelConfig(profile.PlayerLevel))
        {
            fixed("level", profile.PlayerLevel, nearest->level);
            profile.PlayerLevel = nearest->level;
        }
    atLeastZero("experience", profile.ExpAmount);
    atLeastZero("crystals", profile.CrystalsAmount);
    atLeastZero("level points", profile.LevelPoints);
    // Readability is tested first, so the sign is only asked of text that can be read as a number.
    if (!BalanceConverterExtensions::IsReadable(profile.GoldAmount) ||
        BalanceConverterExtensions::IsNegative(profile.GoldAmount))
    {
        fixed("gold", fmt::format("\"{}\"", profile.GoldAmount), "0");
        profile.GoldAmount = "0";
    }
    // A vital without an entry starts full, which is what an unreadable one is best replaced by.
    if (auto& attributes = profile.AttributeSaveDatas)
        std::erase_if(*attributes,
                      [&](const SaveLoadLogic::PlayerAttributeSaveData& attribute)
                      {
                          if (BalanceConverterExtensions::IsReadable(attribute.AttributeValue))
                              return false;
                          fixed(GlobalEnums::ToString(attribute.AttributeType),
                                fmt::format("\"{}\"", attribute.AttributeValue), "it full");
                          return true;
                      });
}

// Destroys the previous record, so pointers and references taken from it earlier must not be used
// after this call.
void PlayerProfile::SetProfileSaveData(SaveLoadLogic::ProfileSaveData profileSaveData)
{
    _profileSaveData = std::make_unique<SaveLoadLogic::ProfileSaveData>(std::move(profileSaveData));
}

const SaveLoadLogic::PlayerSettingsSaveData& PlayerProfile::AudioSettings() const
{
    // The audio module may ask before the profile is read, or of a record set without its settings part.
    static const SaveLoadLogic::PlayerSettingsSaveData defaults;
    if (!_profileSaveData || !_profileSaveData->SettingsSaveData)
        return defaults;
    return *_profileSaveData->SettingsSaveData;
}

PlayerCards& PlayerProfile::Cards()
{
    if (!_playerCards)
        _playerCards = &_container->Resolve<PlayerCards>();
    return *_playerCards;
}

// Resolved here rather than in Inject because PlayerStatsManager::Inject resolves PlayerProfile in
// turn.
PlayerStatsManager& PlayerProfile::StatsManager()
{
    if (!_playerStatsManager)
        _playerStatsManager = &_container->Resolve<PlayerStatsManager>();
    return *_playerStatsManager;
}

IPlayerDebuffManager* PlayerProfile::DebuffManager()
{
    if (!_isDebuffManagerResolved)
    {
        _playerDebuffManager = &_container->Resolve<IPlayerDebuffManager>();
        _isDebuffManagerResolved = true;
    }
    return _playerDebuffManager;
}

void PlayerProfile::Save()
{
    _saveLoadManager->SavePlayer(false);
}

// Adds a signed amount, so spending is a negative one. Signals from a level gained here go out
// before the resource signal, and both before the save. Resource types not handled by the switch
// change nothing and send no signal, but the save still runs.
void PlayerProfile::ChangeResource(ResourceType resourceType, std::string_view amount, bool isNeedToNotify)
{
    auto& profile = *_profileSaveData;
    bool isKnownResource = true;
    switch (resourceType)
    {
    case ResourceType::Gold:
        profile.GoldAmount = BalanceConverterExtensions::ChangeNumberWithPrefix(profile.GoldAmount, amount);
        break;
    case ResourceType::Crystals:
        // Crystals stop at zero: 50 with "-80" gives -30, which is stored as 0. A caller that must
        // refuse such a purchase has to ask IsEnoughCrystals or IsEnoughResource first.
        profile.CrystalsAmount =
            Saturated(std::max<std::int64_t>(0, profile.CrystalsAmount + TruncatedAmount(amount)));
        break;
    case ResourceType::Exp:
        profile.ExpAmount = Saturated(profile.ExpAmount + TruncatedAmount(amount));
        // The level check needs the new experience total, so it follows the assignment.
        CheckPlayerLevelUp();
        break;
    default:
        isKnownResource = false;
        break;
    }
    if (isKnownResource && isNeedToNotify)
        _signalBus->Fire(GameEvents::ResourceChangedSignal(resourceType, std::string(amount), true));
    Save();
}

// Experience is not used up by a level, so the exp column holds running totals. With rows of 100
// for level 1 and 250 for level 2, a level 1 hero with 260 climbs to level 3 in one call, if that
// row exists and asks for more, and gains 2 level points.
void PlayerProfile::CheckPlayerLevelUp()
{
    auto& profile = *_profileSaveData;
    const int startLevel = profile.PlayerLevel;
    // The top row has no next level to move to: the hero stays there and keeps the experience, so a later
    // table with more rows still counts it.
    while (_playerConfig && profile.ExpAmount >= _playerConfig->exp)
    {
        const auto* next = _playerProfileConfigStorage->GetLevelConfig(profile.PlayerLevel + 1);
        if (!next)
            break;
        profile.PlayerLevel += 1;
        profile.LevelPoints += 1;
        // Moves with the level, so the loop compares against the new row's threshold; without this
        // it would keep using the old one and climb too far.
        _playerConfig = next;
    }
    if (profile.PlayerLevel == startLevel)
        return;
    // Fired after the loop, so several levels gained at once give one level signal and listeners
    // see the final state. The three maxima follow because each is based on the level row.
    _signalBus->Fire(GameEvents::PlayerLevelChangedSignal());
    for (auto attribute :
         {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
        _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(attribute));
}

// Answers for crystals and gold only; experience, like the remaining types, is reported as not
// enough.
bool PlayerProfile::IsEnoughResource(ResourceType resourceType, std::string_view amount) const
{
    switch (resourceType)
    {
    case ResourceType::Crystals:
        return CrystalsAmount() >= TruncatedAmount(amount);
    case ResourceType::Gold:
    {
        // Compared in the gold's own magnitude unit, as the gold is shown.
        const auto& gold = GoldAmount();
        return BalanceConverterExtensions::GetNumberValue(gold) >=
               BalanceConverterExtensions::GetNumberToPrefix(
                   amount, BalanceConverterExtensions::GetNumberPrefix(gold));
    }
    default:
        return false;
    }
}

bool PlayerProfile::IsEnoughCrystals(int neededCrystals) const
{
    return CrystalsAmount() >= neededCrystals;
}

// Needed after a change of PlayerLevel made outside CheckPlayerLevelUp. The result is null when
// the table has no row for the level.
void PlayerProfile::RefreshPlayerConfig()
{
    _playerConfig = _playerProfileConfigStorage->GetLevelConfig(_profileSaveData->PlayerLevel);
}

// The record is marked first, so listeners of the signal already find the tutorial completed.
void PlayerProfile::CompleteTutorial(Tutorial::TutorialType tutorialType)
{
    _profileSaveData->CompleteTutorial(tutorialType);
    _signalBus->Fire(GameEvents::TutorialCompletedSignal(tutorialType));
}

void PlayerProfile::ClearSavedBossReplyData()
{
    auto& prefs = _container->Resolve<Engine::Prefs>();
    prefs.SetString(Utils::PrefsNames::BossRootKeySave, "");
    prefs.SetString(Utils::PrefsNames::BossImpactKeySave, "");
    Save();
}

// Takes the column as a member pointer, so the five totals share one fallback: a missing row or an
// empty cell counts as "0" and the other parts still add up.
std::string PlayerProfile::LevelValue(std::string Storages::Datas::PlayerLevelConfigData::*field) const
{
    if (!_playerConfig || (_playerConfig->*field).empty())
        return "0";
    return _playerConfig->*field;
}

// Equipment adds to health but not to mana or energy, whose sums below leave the cards out.
std::string PlayerProfile::GetPlayerGeneralHp()
{
    auto value = Add(LevelValue(&Storages::Datas::PlayerLevelConfigData::hp), Cards().GetEquippedCardsHp());
    value = Add(value, StatsManager().GetStatStringValue(PlayerStatType::Health));
    return Add(value, _profileSaveData->GetAttributeUpgradeSaveValue(PlayerAttributeType::Health));
}

std::string PlayerProfile::GetPlayerGeneralMp()
{
    auto value = Add(LevelValue(&Storages::Datas::PlayerLevelConfigData::mp),
                     StatsManager().GetStatStringValue(PlayerStatType::Intelligence));
    return Add(value, _profileSaveData->GetAttributeUpgradeSaveValue(PlayerAttributeType::Mana));
}

std::string PlayerProfile::GetPlayerGeneralEp()
{
    auto value = Add(LevelValue(&Storages::Datas::PlayerLevelConfigData::ep),
                     StatsManager().GetStatStringValue(PlayerStatType::Stamina));
    return Add(value, _profileSaveData->GetAttributeUpgradeSaveValue(PlayerAttributeType::Energy));
}

// The flat debuff comes off before the percentage is worked out, so the order matters: with 60
// from level and cards and a GutPunch of 10, the percentage is taken of 50, not 60. The share is
// then added to that 50.
std::string PlayerProfile::GetPlayerGeneralDef()
{
    auto* debuffs = DebuffManager();
    auto defence =
        Add(LevelValue(&Storages::Datas::PlayerLevelConfigData::def), Cards().GetEquippedCardsDef());
    defence =
        Add(defence, "-" + (debuffs ? debuffs->GetDebuffValue(DebuffType::GutPunch) : std::string("0")));
    auto percent = BalanceConverterExtensions::GetPercent(
        defence, debuffs ? DebuffPercent(debuffs->GetDebuffValue(DebuffType::Defence)) : 0.0f);
    return Add(defence, percent);
}

// Unconscious ends the calculation before anything is summed. Otherwise it follows the same order
// as defence, with the weapon's skill value joining before the flat Dizziness cut, so the Buff
// percentage covers that value too.
std::string PlayerProfile::GetPlayerGeneralAtk()
{
    auto* debuffs = DebuffManager();
    if (debuffs && debuffs->HasDebuff(DebuffType::Unconscious))
        return "0";
    auto attack =
        Add(LevelValue(&Storages::Datas::PlayerLevelConfigData::atk), Cards().GetEquippedCardsAtk());
    attack = Add(attack, StatsManager().GetStatAtkByCurWeapon());
    attack = Add(attack, "-" + (debuffs ? debuffs->GetDebuffValue(DebuffType::Dizziness) : std::string("0")));
    auto percent = BalanceConverterExtensions::GetPercent(
        attack, debuffs ? DebuffPercent(debuffs->GetDebuffValue(DebuffType::Buff)) : 0.0f);
    return Add(attack, percent);
}

} // namespace Cindervault::GameLogic::Player
