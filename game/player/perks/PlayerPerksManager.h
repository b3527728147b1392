/*
 * Keeps the working state of the hero's perk choice: the unlock levels, the step and the perks on
 * offer stay in this object, while the saved part is reached by reference through PerkSaveData and
 * SaveData. The pointers to other services start null, so the object has to be injected before a
 * method that needs them is called.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/ProfileSaveData.h"

#include <string_view>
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
class GeneralConfigStorage;
class PlayerPerksConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Player
{

class PlayerProfile;

// Three perk slots that open at configured hero levels; once all three are open, one change is allowed
// every few levels. The slots live in the profile record.
class PlayerPerksManager
{
public:
    static constexpr std::string_view FirstPerkLevelKey = "player_first_perk_unlock_level";
    static constexpr std::string_view SecondPerkLevelKey = "player_second_perk_unlock_level";
    static constexpr std::string_view ThirdPerkLevelKey = "player_third_perk_unlock_level";
    static constexpr std::string_view PerkUnlockStepKey = "player_perk_unlock_step";
    static constexpr int OfferedPerksCount = 3;

    void Inject(Engine::Container& container);

    void Initialize();
    void SetupPerks();
    std::vector<GlobalEnums::PlayerPerkType> GetRandomPerks(int count) const;
    void Reload();
    void ChoosePerk(int perkIndex, GlobalEnums::PlayerPerkType perkType);
    bool HasActivePerk(GlobalEnums::PlayerPerkType perkType) const;
    float GetActivePerkValue(GlobalEnums::PlayerPerkType perkType) const;

    bool HasPerkToUnlock() const;
    // Returns the member itself, not a copy, so a caller that holds on to the reference sees the
    // next offer after SetRandomPerks.
    const std::vector<GlobalEnums::PlayerPerkType>& RandomPerks() const { return _randomPerks; }
    // Replaces the whole offer and checks neither its size against OfferedPerksCount nor its
    // entries for duplicates.
    void SetRandomPerks(std::vector<GlobalEnums::PlayerPerkType> randomPerks)
    {
        _randomPerks = std::move(randomPerks);
    }
    // Both accessors are const yet hand out writable references: const covers this object's own
    // members, not the records they lead to.
    SaveLoadLogic::PlayerPerkSaveData& PerkSaveData() const;
    SaveLoadLogic::ProfileSaveData& SaveData() const;

private:
    int GeneralInt(std::string_view key) const;

    std::vector<int> _perkUnlockLevels;
    int _perkUnlockStep = 0;
    std::vector<GlobalEnums::PlayerPerkType> _randomPerks;

    // Raw pointers that own nothing; their targets must outlive this manager.
    PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Storages::PlayerPerksConfigStorage* _playerPerksConfigStorage = nullptr;
    Storages::GeneralConfigStorage* _generalConfigStorage = nullptr;
};

} // namespace Cindervault::GameLogic::Player
