#pragma once

#include "support/TestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/data/QuestsConfigStorage.h"
#include "game/foundation/installers/SignalInstaller.h"
#include "game/foundation/installers/TutorialInstaller.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace PlayerBTesting
{

using namespace Cindervault;
using namespace Cindervault::GameLogic::Player;
using namespace Cindervault::GlobalEnums;
using TestSupport::TempDir;

// Hero levels with round maxima: health 100, mana 10, energy 10 at level 1.
inline const char* LevelTable = R"([
 {"level": 1, "exp": 10,  "hp": "100", "mp": "10", "ep": "10", "atk": "10", "def": "4"},
 {"level": 2, "exp": 30,  "hp": "110", "mp": "11", "ep": "11", "atk": "11", "def": "5"},
 {"level": 3, "exp": 60,  "hp": "120", "mp": "12", "ep": "12", "atk": "12", "def": "6"},
 {"level": 4, "exp": 100, "hp": "130", "mp": "13", "ep": "13", "atk": "13", "def": "7"},
 {"level": 5, "exp": 150, "hp": "140", "mp": "14", "ep": "14", "atk": "14", "def": "8"}
])";

// Every stat adds nothing, so the maxima are the level table's.
inline std::string StatTable()
{
    std::string text = "[";
    for (int stat = 1; stat <= 10; ++stat)
        for (int level = 0; level <= 2; ++level)
            text += (text.size() > 1 ? "," : "") + std::string("{\"stat_type\": ") + std::to_string(stat) +
                    ", \"stat_level\": " + std::to_string(level) + ", \"points_required\": " +
                    std::to_string(level * 2) + ", \"stat_value\": \"0\"}";
    return text + "]";
}

inline const char* PerkTable = R"([{"perk_type": 9, "perk_value": 30}])";

inline const char* GeneralTable = R"([
 {"key": "player_backpack_cards_count", "value": "6"},
 {"key": "player_pouch_cards_count", "value": "3"},
 {"key": "player_memory_cards_count", "value": "9"},
 {"key": "player_first_perk_unlock_level", "value": "2"},
 {"key": "player_second_perk_unlock_level", "value": "4"},
 {"key": "player_third_perk_unlock_level", "value": "6"},
 {"key": "player_perk_unlock_step", "value": "3"},
 {"key": "turn_mp_refill_percent", "value": "50"},
 {"key": "turn_ep_refill_percent", "value": "25"}
])";

// Tables a test adds to or replaces (quests, rooms, monsters, potions).
using TextTables = std::map<std::string, std::string>;

// The real player services and save system over a temporary data folder and preference store, with virtual
// time ticked by hand. A second rig over the same folder is the next start of the app.
class PlayerBRig
{
public:
    explicit PlayerBRig(const std::filesystem::path& root, TextTables extraTables = {},
                        const std::function<void(Engine::Container&)>& bindMore = {})
        : Folder(root), Preferences(Folder)
    {
        Clock.SetVirtual(true, 0.05);
        for (const auto& declaration : Installers::SignalInstaller::Declarations())
            declaration.Declare(Bus);
        for (const auto& declaration : Installers::TutorialInstaller::Declarations())
            declaration.Declare(Bus);
        LoadTables(std::move(extraTables));

        Ioc.BindInstance(Folder);
        Ioc.BindInstance(Preferences);
        Ioc.BindInstance(Bus);
        Ioc.BindInstance(General);
        Ioc.BindInstance(Cards);
        Ioc.BindInstance(Levels);
        Ioc.BindInstance(Stats);
        Ioc.BindInstance(Perks);
        Ioc.BindInstance(Quests);
        Ioc.BindInstance(Rooms);
        Ioc.Bind<SaveLoadLogic::SaveLoadSystem>();
        Ioc.Bind<SaveLoadLogic::SaveLoadManager>().WithInterfaces();
        Ioc.Bind<PlayerProfile>().As<SaveLoadLogic::IProfileSaveDataHolder>();
        Ioc.Bind<PlayerCards>().As<SaveLoadLogic::IPlayerCardsSaveDataHolder>();
        Ioc.Bind<PlayerStatsManager>();
        Ioc.Bind<PlayerPerksManager>();
        Ioc.Bind<PlayerAttributeManager>();
        Ioc.Bind<PlayerDebuffManager>().As<IPlayerDebuffManager>();
        Ioc.Bind<QuestManager>();
        if (bindMore)
            bindMore(Ioc);
        Ioc.InitializeAll();
        Manager = &Ioc.Resolve<SaveLoadLogic::SaveLoadManager>();
        System = &Ioc.Resolve<SaveLoadLogic::SaveLoadSystem>();
        Profile = &Ioc.Resolve<PlayerProfile>();
        PlayerCardsService = &Ioc.Resolve<PlayerCards>();
        PerksManager = &Ioc.Resolve<PlayerPerksManager>();
    }

    ~PlayerBRig()
    {
        Settle();
        Storages::ConfigStorage::SetTextSource({});
        for (Storages::ConfigStorage* storage : AllStorages())
            storage->Unload();
    }

    // The start-up order up to the point where the migrations run.
    void LoadPlayer(bool isFirstOpen)
    {
        Run(Profile->Initialize(isFirstOpen));
        Run(PlayerCardsService->Initialize(isFirstOpen));
    }

    PlayerAttributeManager& Vitals() { return Ioc.Resolve<PlayerAttributeManager>(); }
    PlayerDebuffManager& Debuffs() { return Ioc.Resolve<PlayerDebuffManager>(); }
    QuestManager& QuestsManager() { return Ioc.Resolve<QuestManager>(); }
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
        TickUntil([this] { return System->ProfileWriter().IsIdle() && System->PlayerCardsWriter().IsIdle(); });
    }

    // Lets the given seconds of game time pass, frame by frame.
    void Advance(double seconds)
    {
        const int frames = static_cast<int>(seconds / Clock.Step() + 0.5);
        for (int frame = 0; frame < frames; ++frame)
        {
            Clock.AdvanceFrames(1);
            Sched.Tick();
        }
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
    Engine::Prefs Preferences;
    Engine::SignalBus Bus;
    Storages::GeneralConfigStorage General;
    Storages::CardsConfigStorage Cards;
    Storages::PlayerProfileConfigStorage Levels;
    Storages::PlayerStatsConfigStorage Stats;
    Storages::PlayerPerksConfigStorage Perks;
    Storages::QuestsConfigStorage Quests;
    Storages::LevelRoomsConfigStorage Rooms;
    Engine::Container Ioc;
    SaveLoadLogic::SaveLoadManager* Manager = nullptr;
    SaveLoadLogic::SaveLoadSystem* System = nullptr;
    PlayerProfile* Profile = nullptr;
    PlayerCards* PlayerCardsService = nullptr;
    PlayerPerksManager* PerksManager = nullptr;

private:
    std::vector<Storages::ConfigStorage*> AllStorages()
    {
        return {&General, &Cards, &Levels, &Stats, &Perks, &Quests, &Rooms};
    }

    void LoadTables(TextTables extraTables)
    {
        TextTables texts = {
            {"Configs/General", GeneralTable},
            {"Configs/PlayerProfileLevel", LevelTable},
            {"Configs/PlayerPerks", PerkTable},
            {"Configs/PlayerStats", StatTable()},
            {"Configs/Quests", "[]"},
            {"Configs/LevelRooms", "[]"},
        };
        for (auto& [name, text] : extraTables)
            texts[name] = std::move(text);
        Storages::ConfigStorage::SetTextSource(
            [texts](const std::string& path)
            {
                auto found = texts.find(path);
                return found == texts.end() ? std::string() : found->second;
            });
        for (Storages::ConfigStorage* storage : AllStorages())
            storage->Configure();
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

} // namespace PlayerBTesting
