#pragma once

#include "support/PlayerRig.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/data/QuestsConfigStorage.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <functional>
#include <string>

namespace PlayerBTesting
{

using namespace PlayerTesting;
using namespace Cindervault;
using namespace Cindervault::GameLogic::Player;
using namespace Cindervault::GlobalEnums;
using TestSupport::TempDir;

// Hero levels with round maxima: health 100, mana 10, energy 10 at level 1.
inline const std::string LevelTable = LevelTableOf(10);

// Every stat adds nothing, so the maxima are the level table's.
inline std::string StatTable()
{
    return StatTableOf([](int, int) { return std::string("0"); });
}

inline const char* PerkTable = R"([{"perk_type": 9, "perk_value": 30}])";

inline const std::string GeneralTable = std::string("[") + GeneralRows + R"(,
 {"key": "turn_mp_refill_percent", "value": "50"},
 {"key": "turn_ep_refill_percent", "value": "25"}
])";

// The real player services and save system over a temporary data folder and preference store, with virtual
// time ticked by hand. A second rig over the same folder is the next start of the app.
class PlayerBRig final : public PlayerRig
{
public:
    explicit PlayerBRig(const std::filesystem::path& root, TextTables extraTables = {},
                        const std::function<void(Engine::Container&)>& bindMore = {})
        : PlayerRig(root, 0.05), Preferences(Folder)
    {
        TextTables texts = {
            {"Configs/General", GeneralTable},  {"Configs/PlayerProfileLevel", LevelTable},
            {"Configs/PlayerPerks", PerkTable}, {"Configs/PlayerStats", StatTable()},
            {"Configs/Quests", "[]"},           {"Configs/LevelRooms", "[]"},
        };
        for (auto& [name, text] : extraTables)
            texts[name] = std::move(text);
        LoadTables(std::move(texts), {&Quests, &Rooms});

        Ioc.BindInstance(Folder);
        Ioc.BindInstance(Preferences);
        Ioc.BindInstance(Bus);
        BindTables(Ioc);
        Ioc.BindInstance(Quests);
        Ioc.BindInstance(Rooms);
        BindPlayerServices(Ioc);
        Ioc.Bind<PlayerAttributeManager>();
        Ioc.Bind<PlayerDebuffManager>().As<IPlayerDebuffManager>();
        Ioc.Bind<QuestManager>();
        if (bindMore)
            bindMore(Ioc);
        Ioc.InitializeAll();
        ResolvePlayerServices(Ioc);
    }

    ~PlayerBRig() { Shutdown({&Quests, &Rooms}); }

    // The start-up order up to the point where the migrations run.
    void LoadPlayer(bool isFirstOpen)
    {
        Run(Profile->Initialize(isFirstOpen));
        Run(PlayerCardsService->Initialize(isFirstOpen));
    }

    PlayerAttributeManager& Vitals() { return Ioc.Resolve<PlayerAttributeManager>(); }
    PlayerDebuffManager& Debuffs() { return Ioc.Resolve<PlayerDebuffManager>(); }
    QuestManager& QuestsManager() { return Ioc.Resolve<QuestManager>(); }

    Engine::Prefs Preferences;
    Storages::QuestsConfigStorage Quests;
    Storages::LevelRoomsConfigStorage Rooms;
    Engine::Container Ioc;
};

} // namespace PlayerBTesting
