#pragma once

#include "support/PlayerRig.h"

#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/cards/ICard.h"
#include "game/player/profile/IPlayerDebuffManager.h"

#include <map>
#include <string>
#include <vector>

namespace PlayerStateTesting
{

using namespace PlayerTesting;
using namespace Cindervault;
using namespace Cindervault::GameLogic::Player;
using namespace Cindervault::GlobalEnums;

// A small world of tables: five hero levels, a few weapons and armour pieces, stats with three levels each
// (a stat's value is its type number times its level, raising it to level L costs 2L points).
inline const std::string LevelTable = LevelTableOf(12);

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
    return StatTableOf([](int stat, int level) { return std::to_string(stat * level); });
}

inline const char* PerkTable = R"([
 {"perk_type": 1, "perk_value": 30}, {"perk_type": 2, "perk_value": 3}, {"perk_type": 3, "perk_value": 2},
 {"perk_type": 4, "perk_value": 5}, {"perk_type": 5, "perk_value": 10}, {"perk_type": 6, "perk_value": 15},
 {"perk_type": 7, "perk_value": -10}, {"perk_type": 8, "perk_value": 20}, {"perk_type": 9, "perk_value": 50}
])";

inline const std::string GeneralTable = std::string("[") + GeneralRows + "\n]";

// The rig's General table with the value of one key replaced (a key the rows hold).
inline std::string GeneralTableWith(const std::string& key, const std::string& value)
{
    std::string table = GeneralTable;
    const std::string prefix = "\"key\": \"" + key + "\", \"value\": \"";
    const size_t start = table.find(prefix) + prefix.size();
    table.replace(start, table.find('"', start) - start, value);
    return table;
}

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
class PlayerStateRig final : public PlayerRig
{
public:
    explicit PlayerStateRig(const std::filesystem::path& root, const std::string& generalTable = GeneralTable)
        : PlayerRig(root, Engine::GameClock::DefaultStep)
    {
        Subscribe();
        LoadTables({
            {"Configs/General", generalTable},
            {"Configs/PlayerProfileLevel", LevelTable},
            {"Configs/Cards_Weapons", WeaponTable},
            {"Configs/Cards_Armor", ArmorTable},
            {"Configs/PlayerStats", StatTable()},
            {"Configs/PlayerPerks", PerkTable},
        });

        Ioc.BindInstance(Folder);
        Ioc.BindInstance(Bus);
        BindTables(Ioc);
        Ioc.BindInstance<IPlayerDebuffManager>(Debuffs);
        BindPlayerServices(Ioc);
        Ioc.InitializeAll();
        ResolvePlayerServices(Ioc);
        StatsManager = &Ioc.Resolve<PlayerStatsManager>();
    }

    ~PlayerStateRig() { Shutdown(); }

    // The start-up order: profile, then cards, then perks.
    void Start(bool isFirstOpen)
    {
        Run(Profile->Initialize(isFirstOpen));
        Run(PlayerCardsService->Initialize(isFirstOpen));
        PerksManager->Initialize();
        Signals.Clear();
    }

    SaveLoadLogic::EquipmentSaveData& Equipment() { return PlayerCardsService->GetEquipmentSaveData(); }

    TestCard Card(CardType type, int id) const
    {
        return TestCard(type, id, Cards.GetCardConfigById(type, id));
    }

    SignalLog Signals;
    FakeDebuffManager Debuffs;
    Engine::Container Ioc;
    PlayerStatsManager* StatsManager = nullptr;

private:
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
};

} // namespace PlayerStateTesting
