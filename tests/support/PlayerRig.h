#pragma once

#include "support/FrameLoop.h"
#include "support/TestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/composition/installers/TutorialInstaller.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PlayerTesting
{

using namespace Cindervault;
using namespace Cindervault::GameLogic::Player;
using namespace Cindervault::GlobalEnums;

// Table texts by config path; tests add to or replace a rig's defaults (quests, rooms, monsters, potions).
using TextTables = std::map<std::string, std::string>;

// The card-slot and perk-unlock settings every player rig starts from; a rig appends its own rows.
inline const char* GeneralRows = R"(
 {"key": "player_backpack_cards_count", "value": "6"},
 {"key": "player_pouch_cards_count", "value": "3"},
 {"key": "player_memory_cards_count", "value": "9"},
 {"key": "player_first_perk_unlock_level", "value": "2"},
 {"key": "player_second_perk_unlock_level", "value": "4"},
 {"key": "player_third_perk_unlock_level", "value": "6"},
 {"key": "player_perk_unlock_step", "value": "3"})";

// Five hero levels; each level adds 10 health and one point of mana, energy, attack and defence. Only the
// first level's energy differs between the rigs.
inline std::string LevelTableOf(int firstEnergy)
{
    const int experience[] = {10, 30, 60, 100, 150};
    std::string text = "[";
    for (int step = 0; step < 5; ++step)
        text += (step ? "," : "") + std::string("{\"level\": ") + std::to_string(step + 1) +
                ", \"exp\": " + std::to_string(experience[step]) + ", \"hp\": \"" +
                std::to_string(100 + 10 * step) + "\", \"mp\": \"" + std::to_string(10 + step) +
                "\", \"ep\": \"" + std::to_string(firstEnergy + step) + "\", \"atk\": \"" +
                std::to_string(10 + step) + "\", \"def\": \"" + std::to_string(4 + step) + "\"}";
    return text + "]";
}

// Ten stats with three levels each; raising a stat to level L costs 2L points, its value is the rig's choice.
inline std::string StatTableOf(const std::function<std::string(int stat, int level)>& value)
{
    std::string text = "[";
    for (int stat = 1; stat <= 10; ++stat)
        for (int level = 0; level <= 2; ++level)
            text += (text.size() > 1 ? "," : "") + std::string("{\"stat_type\": ") + std::to_string(stat) +
                    ", \"stat_level\": " + std::to_string(level) +
                    ", \"points_required\": " + std::to_string(level * 2) + ", \"stat_value\": \"" +
                    value(stat, level) + "\"}";
    return text + "]";
}

// What both player rigs share: virtual time, a temporary data folder, the signal bus, the player's tables and
// the save system with the profile, cards and perks services. The container stays with each rig, declared
// after that rig's own members so it goes first on teardown; each rig binds its extras around BindTables()
// and BindPlayerServices() and calls Shutdown() from its destructor while the container still lives.
class PlayerRig
{
public:
    SaveLoadLogic::ProfileSaveData& Save() { return *Profile->GetProfileSaveData(); }

    std::optional<SaveLoadLogic::ProfileSaveData> ReadProfileFile()
    {
        Settle();
        return Run(Manager->LoadPlayer());
    }
    std::optional<SaveLoadLogic::PlayerCardsSaveData> ReadCardsFile()
    {
        Settle();
        return Run(Manager->LoadPlayerCards());
    }

    void Settle()
    {
        Loop.FramesUntil(
            [this] { return System->ProfileWriter().IsIdle() && System->PlayerCardsWriter().IsIdle(); });
    }

    // Lets the given seconds of game time pass, frame by frame.
    void Advance(double seconds) { Loop.RunFor(seconds); }

    template <typename T> T Run(Engine::Task<T> task) { return Loop.Run(std::move(task)); }

    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    TestSupport::FrameLoop Loop = TestSupport::FrameLoop::Of(Clock, Sched);
    Engine::DataFolder Folder;
    Engine::SignalBus Bus;
    Storages::GeneralConfigStorage General;
    Storages::CardsConfigStorage Cards;
    Storages::PlayerProfileConfigStorage Levels;
    Storages::PlayerStatsConfigStorage Stats;
    Storages::PlayerPerksConfigStorage Perks;
    Storages::LocalizationConfigStorage Localization;
    Storages::DialogueLocalizationConfigStorage DialogueLocalization;
    SaveLoadLogic::SaveLoadManager* Manager = nullptr;
    SaveLoadLogic::SaveLoadSystem* System = nullptr;
    PlayerProfile* Profile = nullptr;
    PlayerCards* PlayerCardsService = nullptr;
    PlayerPerksManager* PerksManager = nullptr;

protected:
    PlayerRig(const std::filesystem::path& root, double frameStep) : Folder(root)
    {
        Clock.SetVirtual(true, frameStep);
        for (const auto& declaration : Installers::SignalInstaller::Declarations())
            declaration.Declare(Bus);
        for (const auto& declaration : Installers::TutorialInstaller::Declarations())
            declaration.Declare(Bus);
    }
    ~PlayerRig() = default;
    PlayerRig(const PlayerRig&) = delete;
    PlayerRig& operator=(const PlayerRig&) = delete;

    // Storages the rig adds on top of the shared ones configure and unload after them.
    void LoadTables(TextTables texts, std::initializer_list<Storages::ConfigStorage*> extraStorages = {})
    {
        Storages::ConfigStorage::SetTextSource(
            [texts = std::move(texts)](const std::string& path)
            {
                auto found = texts.find(path);
                return found == texts.end() ? std::string() : found->second;
            });
        for (Storages::ConfigStorage* storage : AllStorages(extraStorages))
            storage->Configure();
    }

    void BindTables(Engine::Container& ioc)
    {
        ioc.BindInstance(General);
        ioc.BindInstance(Cards);
        ioc.BindInstance(Levels);
        ioc.BindInstance(Stats);
        ioc.BindInstance(Perks);
        ioc.BindInstance(Localization);
        ioc.BindInstance(DialogueLocalization);
    }

    void BindPlayerServices(Engine::Container& ioc)
    {
        ioc.Bind<SaveLoadLogic::SaveLoadSystem>();
        ioc.Bind<SaveLoadLogic::SaveLoadManager>().WithInterfaces();
        ioc.Bind<PlayerProfile>().As<SaveLoadLogic::IProfileSaveDataHolder>();
        ioc.Bind<PlayerCards>().As<SaveLoadLogic::IPlayerCardsSaveDataHolder>();
        ioc.Bind<PlayerStatsManager>();
        ioc.Bind<PlayerPerksManager>();
    }

    void ResolvePlayerServices(Engine::Container& ioc)
    {
        Manager = &ioc.Resolve<SaveLoadLogic::SaveLoadManager>();
        System = &ioc.Resolve<SaveLoadLogic::SaveLoadSystem>();
        Profile = &ioc.Resolve<PlayerProfile>();
        PlayerCardsService = &ioc.Resolve<PlayerCards>();
        PerksManager = &ioc.Resolve<PlayerPerksManager>();
    }

    // Pending saves must land before the services go, and the text source must not outlive the rig.
    void Shutdown(std::initializer_list<Storages::ConfigStorage*> extraStorages = {})
    {
        Settle();
        Storages::ConfigStorage::SetTextSource({});
        for (Storages::ConfigStorage* storage : AllStorages(extraStorages))
            storage->Unload();
    }

private:
    std::vector<Storages::ConfigStorage*> AllStorages(std::initializer_list<Storages::ConfigStorage*> extra)
    {
        std::vector<Storages::ConfigStorage*> storages{&General, &Cards, &Levels, &Stats, &Perks};
        storages.insert(storages.end(), extra.begin(), extra.end());
        return storages;
    }
};

// A hero's live records: the profile (a new hero's in that language unless one is given) and an empty
// inventory.
inline void StartLiveRecords(PlayerProfile& profile, PlayerCards& cards, const std::string& language,
                             std::optional<SaveLoadLogic::ProfileSaveData> save = std::nullopt)
{
    profile.SetProfileSaveData(save ? std::move(*save) : SaveLoadLogic::ProfileSaveData::CreateNew(language));
    SaveLoadLogic::PlayerCardsSaveData records;
    records.inventorySaveData = std::make_shared<SaveLoadLogic::InventorySaveData>();
    cards.SetPlayerCardsSaveData(std::move(records));
}

// The real save chain, profile, cards and stats over the live records, bound and injected, saving switched
// off; whatever they reach besides must be bound first.
inline void BindLiveRecords(Engine::Container& ioc, SaveLoadLogic::SaveLoadSystem& system,
                            SaveLoadLogic::SaveLoadManager& saves, PlayerProfile& profile, PlayerCards& cards,
                            PlayerStatsManager& stats)
{
    ioc.BindInstance(system);
    ioc.BindInstance(saves);
    ioc.BindInstance(profile);
    ioc.BindInstance<SaveLoadLogic::IProfileSaveDataHolder>(profile);
    ioc.BindInstance(cards);
    ioc.BindInstance<SaveLoadLogic::IPlayerCardsSaveDataHolder>(cards);
    ioc.BindInstance(stats);
    system.Inject(ioc);
    saves.Inject(ioc);
    // The file round trip belongs to the save tests; here only the live records matter.
    saves.ChangeSaveEnabled(false);
    saves.ChangeCheatSaveEnabled(false);
    profile.Inject(ioc);
    cards.Inject(ioc);
    stats.Inject(ioc);
}

// The real player services over a new hero's live records, saving switched off, bound into the container of a
// rig that stands on its own clock (the card, zone and monster rigs, whose cards reach the hero). The
// general, level, stat, perk and dialogue tables come from the text source the rig has set; the rig binds its
// own card and text tables and the signal bus before Bind. Declare it after the container, so it goes first.
class LivePlayer
{
public:
    explicit LivePlayer(Engine::Container& ioc) : _folder(_dir.Path())
    {
        DeclareMissing<GameEvents::AttributeChangedSignal, GameEvents::MaxAttributeChangedSignal,
                       GameEvents::PlayerLevelChangedSignal, GameEvents::PlayerDeathSignal,
                       GameEvents::MonsterTurnEndedSignal, GameEvents::PlayerEquipmentChangedSignal,
                       GameEvents::PlayerStatChangedSignal, GameEvents::DebuffAddedSignal,
                       GameEvents::DebuffExpiredSignal>(ioc.Resolve<Engine::SignalBus>());
        for (Storages::ConfigStorage* storage : Tables())
            storage->Configure();
        ioc.BindInstance(General);
        ioc.BindInstance(Levels);
        ioc.BindInstance(Stats);
        ioc.BindInstance(Perks);
        ioc.BindInstance(Dialogues);
        ioc.BindInstance(_folder);
        ioc.BindInstance(PerksManager);
        ioc.BindInstance(Vitals);
        ioc.BindInstance(Debuffs);
        ioc.BindInstance<IPlayerDebuffManager>(Debuffs);
        StartLiveRecords(Profile, Cards, "en_US");
        BindLiveRecords(ioc, System, Saves, Profile, Cards, StatsManager);
        PerksManager.Inject(ioc);
        Vitals.Inject(ioc);
        Debuffs.Inject(ioc);
        Profile.RefreshPlayerConfig();
        Vitals.Initialize();
    }
    ~LivePlayer()
    {
        for (Storages::ConfigStorage* storage : Tables())
            storage->Unload();
    }
    LivePlayer(const LivePlayer&) = delete;
    LivePlayer& operator=(const LivePlayer&) = delete;

    SaveLoadLogic::ProfileSaveData& Save() { return *Profile.GetProfileSaveData(); }
    // The hero's first perk slot holds the perk (None empties it).
    void SetPerk(PlayerPerkType perk) { Save().PerkSaveData->FirstPerk->PerkType = perk; }

    Storages::GeneralConfigStorage General;
    Storages::PlayerProfileConfigStorage Levels;
    Storages::PlayerStatsConfigStorage Stats;
    Storages::PlayerPerksConfigStorage Perks;
    Storages::DialogueLocalizationConfigStorage Dialogues;
    SaveLoadLogic::SaveLoadSystem System;
    SaveLoadLogic::SaveLoadManager Saves;
    PlayerProfile Profile;
    PlayerCards Cards;
    PlayerStatsManager StatsManager;
    PlayerPerksManager PerksManager;
    PlayerAttributeManager Vitals;
    PlayerDebuffManager Debuffs;

private:
    // What the services listen to or tell, where the rig has not declared it.
    template <typename... TSignal> static void DeclareMissing(Engine::SignalBus& bus)
    {
        (
            [&bus]
            {
                if (!bus.IsDeclared<TSignal>())
                    bus.DeclareSignal<TSignal>().OptionalSubscriber();
            }(),
            ...);
    }

    std::vector<Storages::ConfigStorage*> Tables() { return {&General, &Levels, &Stats, &Perks, &Dialogues}; }

    TestSupport::TempDir _dir;
    Engine::DataFolder _folder;
};

} // namespace PlayerTesting
