/*
 * Manages the hero's perk slots, the types on offer and the levels at which slots open. Initialize
 * reads the unlock levels and the step from the general config, sets up a profile that has none
 * yet and draws the offers; Reload repeats the last two without reading the config again.
 * ChoosePerk writes a choice into the profile, redraws the offers, moves the unlock levels on and
 * saves.
 */
#include "game/player/perks/PlayerPerksManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerkSaveDataExtensions.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>
#include <exception>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::PlayerPerkType;
using SaveLoadLogic::PlayerPerkSaveDataExtensions;

void PlayerPerksManager::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _playerPerksConfigStorage = &container.Resolve<Storages::PlayerPerksConfigStorage>();
    _generalConfigStorage = &container.Resolve<Storages::GeneralConfigStorage>();
}

// The unlock levels go into the saved perk slots, so a level the table does not give is a broken table
// (the start-up ends with its error), never a guessed 0 written into the profile.
int PlayerPerksManager::GeneralInt(std::string_view key) const
{
    return _generalConfigStorage->RequireInt(key);
}

SaveLoadLogic::ProfileSaveData& PlayerPerksManager::SaveData() const
{
    return *_playerProfile->GetProfileSaveData();
}

SaveLoadLogic::PlayerPerkSaveData& PlayerPerksManager::PerkSaveData() const
{
    // Needs a profile whose perk data is set. Looked up on each call, so a record replaced in the
    // meantime is not held on to.
    return *SaveData().PerkSaveData;
}

void PlayerPerksManager::Initialize()
{
    // Appended in slot order, since SetupPerks pairs level i with slot i. A second Initialize
    // would append the levels again; Reload is the way to set up anew.
    for (auto key : {FirstPerkLevelKey, SecondPerkLevelKey, ThirdPerkLevelKey})
        _perkUnlockLevels.push_back(GeneralInt(key));
    _perkUnlockStep = GeneralInt(PerkUnlockStepKey);
    SetupPerks();
    _randomPerks = GetRandomPerks(OfferedPerksCount);
}

void PlayerPerksManager::SetupPerks()
{
    auto& perks = PerkSaveData();
    // One level above 0 marks the profile as set up; without this return each start would
    // overwrite the levels ChoosePerk has moved on.
    if (std::ranges::any_of(perks.AllPerks, [](const auto& slot) { return slot && slot->UnlockLevel > 0; }))
        return;
    for (size_t i = 0; i < _perkUnlockLevels.size() && i < perks.AllPerks.size(); ++i)
        if (perks.AllPerks[i])
            perks.AllPerks[i]->UnlockLevel = _perkUnlockLevels[i];
    for (auto& slot : perks.AllPerks)
        if (slot)
            slot->IsNeedShowTransition = true;
    // With levels 5, 10 and 15 and a step of 5, the next unlock level starts at 20.
    if (_perkUnlockLevels.size() > 2)
        SaveData().NextPerkUnlockLevel = _perkUnlockLevels[2] + _perkUnlockStep;
}

std::vector<PlayerPerkType> PlayerPerksManager::GetRandomPerks(int count) const
{
    std::vector<PlayerPerkType> candidates;
    const auto taken = PlayerPerkSaveDataExtensions::GetActivePerks(PerkSaveData());
    for (const auto& entry : GlobalEnums::EnumEntries<PlayerPerkType>())
        if (entry.Value != PlayerPerkType::None && std::ranges::find(taken, entry.Value) == taken.end())
            candidates.push_back(entry.Value);
    std::ranges::sort(candidates);

    std::vector<PlayerPerkType> offers;
    for (int i = 0; i < count && !candidates.empty(); ++i)
    {
        int index = Utils::RandomUtils::RandomInt(0, static_cast<int>(candidates.size()), true);
        offers.push_back(candidates[static_cast<size_t>(index)]);
        // Removing each drawn type keeps the offers distinct; with two candidates and a count of
        // 3, two offers come back.
        candidates.erase(candidates.begin() + index);
    }
    return offers;
}

void PlayerPerksManager::Reload()
{
    SetupPerks();
    _randomPerks = GetRandomPerks(OfferedPerksCount);
}

void PlayerPerksManager::ChoosePerk(int perkIndex, PlayerPerkType perkType)
{
    auto& perks = PerkSaveData();
    // A bad index ends here, before any signal, redraw or save.
    if (!PlayerPerkSaveDataExtensions::ChangePerk(perks, perkIndex, perkType))
        return;
    _signalBus->Fire(GameEvents::PlayerPerkChangedSignal(perkType));
    // Drawn after the change, so the chosen type is no longer offered and the one it replaced can
    // come up again.
    _randomPerks = GetRandomPerks(OfferedPerksCount);

    auto& profile = SaveData();
    // Below the next unlock level only the chosen slot is put off: at level 12 with next 20 it
    // gets 20. Otherwise next moves one step and every slot gets it: level 27, next 20 and step 5
    // give 25, already reached, so another choice is open, which then gives 30.
    if (profile.PlayerLevel < profile.NextPerkUnlockLevel)
        PlayerPerkSaveDataExtensions::UpdatePerkUnlockLevelByIndex(perks, perkIndex,
                                                                   profile.NextPerkUnlockLevel);
    else
    {
        profile.NextPerkUnlockLevel += _perkUnlockStep;
        PlayerPerkSaveDataExtensions::UpdatePerkUnlockLevel(perks, profile.NextPerkUnlockLevel,
                                                            PlayerPerkType::None);
    }
    _saveLoadManager->SavePlayer(false);
}

bool PlayerPerksManager::HasActivePerk(PlayerPerkType perkType) const
{
    const auto active = PlayerPerkSaveDataExtensions::GetActivePerks(PerkSaveData());
    return std::ranges::find(active, perkType) != active.end();
}

float PlayerPerksManager::GetActivePerkValue(PlayerPerkType perkType) const
{
    if (!HasActivePerk(perkType))
        return 0.0f;
    const auto* row = _playerPerksConfigStorage->GetPerkConfig(perkType);
    // An active perk without a config row gives 0, the same as an inactive one.
    return row ? row->perk_value : 0.0f;
}

bool PlayerPerksManager::HasPerkToUnlock() const
{
    // Filled slots count too: with slot levels 5, 20 and 20, a hero of level 10 has one to unlock.
    const int level = SaveData().PlayerLevel;
    return std::ranges::any_of(PerkSaveData().AllPerks,
                               [level](const auto& slot) { return slot && slot->UnlockLevel <= level; });
}

} // namespace Cindervault::GameLogic::Player
