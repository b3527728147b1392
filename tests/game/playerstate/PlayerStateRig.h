#pragma once

#include "support/TestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/foundation/installers/SignalInstaller.h"
#include "game/foundation/installers/TutorialInstaller.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/cards/ICard.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace PlayerStateTesting
{

using namespace Cindervault;
using namespace Cindervault::GameLogic::Player;
using namespace Cindervault::GlobalEnums;

// A small world of tables: five hero levels, a few weapons and armour pieces, stats with three levels each
// (a stat's value is its type number times its level, raising it to level L costs 2L points).
inline const char* LevelTable = R"([
 {"level": 1, "exp": 10,  "hp": "100", "mp": "10", "ep": "12", "atk": "10", "def": "4"},
 {"level": 2, "exp": 30,  "hp": "110", "mp": "11", "ep": "13", "atk": "11", "def": "5"},
 {"level": 3, "exp": 60,  "hp": "120", "mp": "12", "ep": "14", "atk": "12", "def": "6"},
 {"level": 4, "exp": 100, "hp": "130", "mp": "13", "ep": "15", "atk": "13", "def": "7"},
 {"level": 5, "exp": 150, "hp": "140", "mp": "14", "ep": "16", "atk": "14", "def": "8"}
])";

// Ids: 1-4 one-handed (3 needs level 5), 10-11 two-handed, 20 an archer's two-handed bow, 21 a wizard's
// staff.
inline const char* WeaponTable = R"([
 {"id": 1,  "level": 1, "atk": "5",  "hand_type": 1, "player_class": 0},
 {"id": 2,  "level": 1, "atk": "7",  "hand_type": 1, "player_class": 0},
 {"id": 3,  "level": 5, "atk": "9",  "hand_type": 1, "player_class": 0},
 {"id": 4,  "level": 1, "atk": "3",  "hand_type": 1, "player_class": 0},
 {"id": 10, "level": 1, "atk": "20", "hand_type": 2, "player_class": 0},
 {"id": 11, "level": 1, "atk": "25", "hand_type": 2, "player_class": 0},
 {"id": 20, "level": 1, "atk": "15", "hand_type": 2, "player_class": 3},
 {"id": 21, "level": 1, "atk": "15", "hand_type": 1, "player_class": 4}
])";

// Ids: 100-101 heads, 102 a chest piece, 103 a knight's boots above the new hero's level, 104 a knight's
// boots.
inline const char* ArmorTable = R"([
 {"id": 100, "level": 1, "def": "2", "hp": "10", "body_type": 1, "player_class": 0},
 {"id": 101, "level": 1, "def": "3", "hp": "15", "body_type": 1, "player_class": 0},
 {"id": 102, "level": 1, "def": "1.5K", "hp": "1K", "body_type": 3, "player_class": 0},
 {"id": 103, "level": 4, "def": "5", "hp": "5", "body_type": 8, "player_class": 2},
 {"id": 104, "level": 1, "def": "5", "hp": "5", "body_type": 8, "player_class": 2}
])";

inline std::string StatTable()
{
    std::string text = "[";
    for (int stat = 1; stat <= 10; ++stat)
        for (int level = 0; level <= 2; ++level)
            text += (text.size() > 1 ? "," : "") + std::string("{\"stat_type\": ") + std::to_string(stat) +
                    ", \"stat_level\": " + std::to_string(level) +
                    ", \"points_required\": " + std::to_string(level * 2) + ", \"stat_value\": \"" +
                    std::to_string(stat * level) + "\"}";
    return text + "]";
}

inline const char* PerkTable = R"([
 {"perk_type": 1, "perk_value": 30}, {"perk_type": 2, "perk_value": 3}, {"perk_type": 3, "perk_value": 2},
 {"perk_type": 4, "perk_value": 5}, {"perk_type": 5, "perk_value": 10}, {"perk_type": 6, "perk_value": 15},
 {"perk_type": 7, "perk_value": -10}, {"perk_type": 8, "perk_value": 20}, {"perk_type": 9, "perk_value": 50}
])";

inline const char* GeneralTable = R"([
 {"key": "player_backpack_cards_count", "value": "6"},
 {"key": "player_pouch_cards_count", "value": "3"},
 {"key": "player_memory_cards_count", "value": "9"},
 {"key": "player_first_perk_unlock_level", "value": "2"},
 {"key": "player_second_perk_unlock_level", "value": "4"},
 {"key": "player_third_perk_unlock_level", "value": "6"},
 {"key": "player_perk_unlock_step", "value": "3"}
])";

struct FakeDebuffManager final : IPlayerDebuffManager
{
    std::map<DebuffType, std::string> Active;
    bool HasDebuff(DebuffType debuffType) const override { return Active.contains(debuffType); }
    std::string GetDebuffValue(DebuffType debuffType) const override
    {
        auto found = Active.find(debuffType);
        return found == Active.end() ? "0" : found->second;
    }
};

struct TestCard final : ICard
{
    TestCard(CardType type, int id, const Storages::Datas::CardConfigData* config)
        : Type(type), Id(id), Config(config)
    {
    }
    CardType Type = CardType::None;
    int Id = 0;
    const Storages::Datas::CardConfigData* Config = nullptr;
    CardType GetCardType() const override { return Type; }
    int GetCardId() const override { return Id; }
    const Storages::Datas::CardConfigData* GetCardConfig() const override { return Config; }
};

// Counts every firing of the signals the player state sends.
struct SignalLog
{
    int LevelChanged = 0;
    std::vector<PlayerAttributeType> MaxAttributes;
    std::vector<CardType> Equipment;
    std::vector<ResourceType> Resources;
    std::vector<GameEvents::CardForceRemovedSignal> ForceRemoved;
    std::vector<PlayerPerkType> Perks;

    void Clear() { *this = {}; }
};

// The real player services, save system and storages, wired through a container over a temporary data
// folder, as the scene wires them. Saves run on the real worker pool; frames are ticked by hand.
class PlayerStateRig
{
public:
    explicit PlayerStateRig(const std::filesystem::path& root) : Folder(root)
    {
        Clock.SetVirtual(true);
        for (const auto& declaration : Installers::SignalInstaller::Declarations())
            declaration.Declare(Bus);
        for (const auto& declaration : Installers::TutorialInstaller::Declarations())
            declaration.Declare(Bus);
        Subscribe();
        LoadTables();

        Ioc.BindInstance(Folder);
        Ioc.BindInstance(Bus);
        Ioc.BindInstance(General);
        Ioc.BindInstance(Cards);
        Ioc.BindInstance(Levels);
        Ioc.BindInstance(Stats);
        Ioc.BindInstance(Perks);
        Ioc.BindInstance<IPlayerDebuffManager>(Debuffs);
        Ioc.Bind<SaveLoadLogic::SaveLoadSystem>();
        Ioc.Bind<SaveLoadLogic::SaveLoadManager>().WithInterfaces();
        Ioc.Bind<PlayerProfile>().As<SaveLoadLogic::IProfileSaveDataHolder>();
        Ioc.Bind<PlayerCards>().As<SaveLoadLogic::IPlayerCardsSaveDataHolder>();
        Ioc.Bind<PlayerStatsManager>();
        Ioc.Bind<PlayerPerksManager>();
        Ioc.InitializeAll();
        Manager = &Ioc.Resolve<SaveLoadLogic::SaveLoadManager>();
        System = &Ioc.Resolve<SaveLoadLogic::SaveLoadSystem>();
        Profile = &Ioc.Resolve<PlayerProfile>();
        PlayerCardsService = &Ioc.Resolve<PlayerCards>();
        StatsManager = &Ioc.Resolve<PlayerStatsManager>();
        PerksManager = &Ioc.Resolve<PlayerPerksManager>();
    }

    ~PlayerStateRig()
    {
        Settle();
        Storages::ConfigStorage::SetTextSource({});
        for (Storages::ConfigStorage* storage :
             std::initializer_list<Storages::ConfigStorage*>{&General, &Cards, &Levels, &Stats, &Perks})
            storage->Unload();
    }

    // The start-up order: profile, then cards, then perks.
    void Start(bool isFirstOpen)
    {
        Run(Profile->Initialize(isFirstOpen));
        Run(PlayerCardsService->Initialize(isFirstOpen));
        PerksManager->Initialize();
        Signals.Clear();
    }

    SaveLoadLogic::ProfileSaveData& Save() { return *Profile->GetProfileSaveData(); }
    SaveLoadLogic::EquipmentSaveData& Equipment() { return PlayerCardsService->GetEquipmentSaveData(); }

    TestCard Card(CardType type, int id) const
    {
        return TestCard(type, id, Cards.GetCardConfigById(type, id));
    }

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
        TickUntil([this]
                  { return System->ProfileWriter().IsIdle() && System->PlayerCardsWriter().IsIdle(); });
    }

    template <typename T> T Run(Engine::Task<T> task)
    {
        std::optional<T> result;
        Engine::Forget(Capture(std::move(task), result));
        TickUntil([&] { return result.has_value(); });
        return std::move(*result);
    }

    void Run(Engine::Task<void> task)
    {
        bool done = false;
        Engine::Forget(CaptureVoid(std::move(task), done));
        TickUntil([&] { return done; });
    }

    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Engine::DataFolder Folder;
    Engine::SignalBus Bus;
    SignalLog Signals;
    FakeDebuffManager Debuffs;
    Storages::GeneralConfigStorage General;
    Storages::CardsConfigStorage Cards;
    Storages::PlayerProfileConfigStorage Levels;
    Storages::PlayerStatsConfigStorage Stats;
    Storages::PlayerPerksConfigStorage Perks;
    Engine::Container Ioc;
    SaveLoadLogic::SaveLoadManager* Manager = nullptr;
    SaveLoadLogic::SaveLoadSystem* System = nullptr;
    PlayerProfile* Profile = nullptr;
    PlayerCards* PlayerCardsService = nullptr;
    PlayerStatsManager* StatsManager = nullptr;
    PlayerPerksManager* PerksManager = nullptr;

private:
    void LoadTables()
    {
        std::map<std::string, std::string> texts = {
            {"Configs/General", GeneralTable},      {"Configs/PlayerProfileLevel", LevelTable},
            {"Configs/Cards_Weapons", WeaponTable}, {"Configs/Cards_Armor", ArmorTable},
            {"Configs/PlayerStats", StatTable()},   {"Configs/PlayerPerks", PerkTable},
        };
        Storages::ConfigStorage::SetTextSource(
            [texts](const std::string& path)
            {
                auto found = texts.find(path);
                return found == texts.end() ? std::string() : found->second;
            });
        for (Storages::ConfigStorage* storage :
             std::initializer_list<Storages::ConfigStorage*>{&General, &Cards, &Levels, &Stats, &Perks})
            storage->Configure();
    }

    void Subscribe()
    {
        Bus.Subscribe<GameEvents::PlayerLevelChangedSignal>([this] { ++Signals.LevelChanged; });
        Bus.Subscribe<GameEvents::MaxAttributeChangedSignal>(
            [this](const GameEvents::MaxAttributeChangedSignal& s)
            { Signals.MaxAttributes.push_back(s.ChangedAttribute); });
        Bus.Subscribe<GameEvents::PlayerEquipmentChangedSignal>(
            [this](const GameEvents::PlayerEquipmentChangedSignal& s)
            { Signals.Equipment.push_back(s.EquipmentType); });
        Bus.Subscribe<GameEvents::ResourceChangedSignal>([this](const GameEvents::ResourceChangedSignal& s)
                                                         { Signals.Resources.push_back(s.Resource); });
        Bus.Subscribe<GameEvents::CardForceRemovedSignal>([this](const GameEvents::CardForceRemovedSignal& s)
                                                          { Signals.ForceRemoved.push_back(s); });
        Bus.Subscribe<GameEvents::PlayerPerkChangedSignal>(
            [this](const GameEvents::PlayerPerkChangedSignal& s) { Signals.Perks.push_back(s.PerkType); });
    }

    template <typename Condition> void TickUntil(Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the player flows did not finish");
            Clock.Advance(0);
            Sched.Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    template <typename T> static Engine::Task<void> Capture(Engine::Task<T> task, std::optional<T>& result)
    {
        result.emplace(co_await task);
    }
    static Engine::Task<void> CaptureVoid(Engine::Task<void> task, bool& done)
    {
        co_await task;
        done = true;
    }
};

} // namespace PlayerStateTesting
