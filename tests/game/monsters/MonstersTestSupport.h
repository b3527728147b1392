/*
 * Lets tests drive real monster and boss cards while everything around them is faked. Several
 * fakes append plain text to one shared EventLog, so calls made to different collaborators can be
 * compared by order; other calls are kept only in vectors or counters. MonstersFixture loads the
 * card tables, binds the fakes into the container, builds cards from their templates and writes
 * two battle signals into the same log. A test adjusts the public fields of the fakes, makes a
 * card, fires turn signals, then reads the log, the counters and the card's widgets. Settings that
 * matter while a card is being set up must be changed before it is made.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/ICardDropZone.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/CardMonsterEscapeContainer.h"
#include "game/battle/monsters/IBossDialogueReplyHandler.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/battle/monsters/IMonsterEffects.h"
#include "game/battle/monsters/IMonsterUi.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/battle/monsters/MonsterCardTemplate.h"
#include "game/battle/monsters/MonsterDebuff.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "support/TestSupport.h"
#include "support/VirtualWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace MonstersTests
{

using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::CardType;
using GlobalEnums::DebuffType;
using GlobalEnums::EffectType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Storages::Datas::CardDebuffData;
using Storages::Datas::CardModifiedDebuffData;

// What the fakes are asked, in order, so a test can read the order of a flow.
using EventLog = std::vector<std::string>;

// Windows do not close by themselves here: once ShowWindow has set WindowActive, it stays true
// until the test clears it. Code that waits for windows to close therefore waits for the test.
class FakeUi : public IMonsterUi
{
public:
    explicit FakeUi(EventLog& log) : _log(log) {}
    // Keeps the arguments as well as the type, because the log only says whether arguments were
    // passed, not what was in them.
    struct Shown
    {
        WindowType Type;
        std::shared_ptr<UI::IUIWindowArgs> Args;
    };
    Engine::Task<void> ShowWindow(WindowType windowType, std::shared_ptr<UI::IUIWindowArgs> args) override
    {
        // The log line has to be built before args is moved into Windows on the next line;
        // afterwards the pointer would be empty and " with args" would never be written.
        _log.push_back("window " + GlobalEnums::ToString(windowType) + (args ? " with args" : ""));
        Windows.push_back({windowType, std::move(args)});
        // A shown window stays active until the test closes it; a dropped one never was.
        if (!DropWindows)
            WindowActive = true;
        co_return;
    }
    void ShowPanel(PanelType panelType) override
    {
        _log.push_back("show " + GlobalEnums::ToString(panelType));
    }
    void HidePanel(PanelType panelType) override
    {
        _log.push_back("hide " + GlobalEnums::ToString(panelType));
    }
    bool IsAnyWindowActive() const override { return WindowActive; }
    void ChangeBlockerState(bool isShow) override
    {
        Blocker = isShow;
        _log.push_back(isShow ? "blocker on" : "blocker off");
    }

    std::vector<Shown> Windows;
    bool WindowActive = false;
    // When set, the request is still logged and stored in Windows but WindowActive is left as it
    // was, so a test can play out a window that was asked for and did not open.
    bool DropWindows = false;
    bool Blocker = false;

private:
    EventLog& _log;
};

// Player stats are plain fields that a test overwrites before acting. Health changes, save
// switches, sounds and the like go to the log; player debuffs and floating messages do not, so
// look for those in PlayerDebuffs and Messages.
class FakeContext : public IMonsterBattleContext
{
public:
    explicit FakeContext(EventLog& log) : _log(log) {}
    std::string GetPlayerGeneralAtk() override { return PlayerAtk; }
    std::string GetPlayerGeneralDef() override { return PlayerDef; }
    float GetPlayerStealth() const override { return Stealth; }
    // One perk can be switched on, DiamondSkeleton; asking for another type yields false whatever
    // the fields hold.
    bool HasActivePerk(GlobalEnums::PlayerPerkType type) const override
    {
        return type == GlobalEnums::PlayerPerkType::DiamondSkeleton && DiamondSkeleton;
    }
    // The perk type is ignored, so DiamondSkeletonValue comes back for whichever perk is asked
    // about, even while DiamondSkeleton is false.
    float GetActivePerkValue(GlobalEnums::PlayerPerkType) const override { return DiamondSkeletonValue; }
    void ChangePlayerHealth(const std::string& delta) override
    {
        HealthChanges.push_back(delta);
        _log.push_back("health " + delta);
    }
    void AddPlayerDebuff(const CardDebuffData& data) override { PlayerDebuffs.push_back(data); }
    void ChangeSaveEnabled(bool isEnabled) override
    {
        SaveEnabled = isEnabled;
        _log.push_back(isEnabled ? "saving on" : "saving off");
    }
    void FinishCombo() override { _log.push_back("combo finished"); }
    void PlayHitMaceSound() override { _log.push_back("sound HitMace"); }
    void LogBossKill() override { _log.push_back("analytics boss kill"); }
    void TryShowUltimatePanel() override { _log.push_back("ultimate panel"); }
    std::string GetBossRootKey() const override { return BossRootKey; }
    // The callback runs inside this call, before it returns, with AdWatched as the result. Since
    // "ad" is logged first, whatever the callback logs comes after it. Set AdWatched to false
    // beforehand to play an ad that was not watched.
    void ShowRewardedAd(std::function<void(bool)> onComplete) override
    {
        _log.push_back("ad");
        onComplete(AdWatched);
    }
    void ShowFloatingMessage(const std::string& text) override { Messages.push_back(text); }

    std::string PlayerAtk = "10";
    std::string PlayerDef = "10";
    float Stealth = 0;
    bool DiamondSkeleton = false;
    float DiamondSkeletonValue = 0;
    std::vector<std::string> HealthChanges;
    std::vector<CardDebuffData> PlayerDebuffs;
    bool SaveEnabled = false;
    std::string BossRootKey;
    bool AdWatched = true;
    std::vector<std::string> Messages;

private:
    EventLog& _log;
};

// Effects are both logged and stored, without their position. Floating numbers are only stored,
// each stamped with the virtual clock, so a test can check the delay between two numbers rather
// than just their order.
class FakeEffects : public IMonsterEffects
{
public:
    struct Number
    {
        Engine::Vec2 Position;
        std::string Text;
        bool IsShield;
        double Time;
    };
    FakeEffects(EventLog& log, const Engine::GameClock& clock) : _log(log), _clock(clock) {}
    void ShowEffect(Engine::Vec2, EffectType type) override
    {
        Effects.push_back(type);
        _log.push_back("effect " + GlobalEnums::ToString(type));
    }
    void ShowFloatingNumber(Engine::Vec2 position, const FloatingNumber& number) override
    {
        Numbers.push_back({position, number.Text, number.IsShield, _clock.Time()});
    }
    // Succeeds every time, with a fixed point that a test may move through PlayerIcon.
    bool TryGetPlayerIconPosition(Engine::Vec2& position) const override
    {
        position = PlayerIcon;
        return true;
    }
    std::vector<EffectType> Effects;
    std::vector<Number> Numbers;
    Engine::Vec2 PlayerIcon{40, 30};

private:
    EventLog& _log;
    const Engine::GameClock& _clock;
};

// The drop never finishes by itself. The callback is held in OnDropEnded and the test calls it
// when the drop should end, which makes it possible to check the state in between. A second drop
// replaces the callback of the first.
class FakeLootDrop : public Cards::ILootDrop
{
public:
    explicit FakeLootDrop(EventLog& log) : _log(log) {}
    void ShowDropFromCard(Cards::CardAnimationController*, int dropId, std::function<void()> onDropEnded,
                          int level) override
    {
        // Drop 12 from a level 2 card is logged as "drop 12 level 2".
        _log.push_back("drop " + std::to_string(dropId) + " level " + std::to_string(level));
        OnDropEnded = std::move(onDropEnded);
    }
    std::function<void()> OnDropEnded;

private:
    EventLog& _log;
};

class FakeRooms : public IRoomPassage
{
public:
    explicit FakeRooms(EventLog& log) : _log(log) {}
    void TryShowRoomPassDialogue(const std::string& speakerKey) override
    {
        _log.push_back("pass dialogue " + speakerKey);
    }
    // Finishes without waiting, so whoever awaits the arrows goes on at once. Both flags are
    // written as digits, for example "arrows pass=1 passedOnly=0".
    Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) override
    {
        _log.push_back(std::string("arrows pass=") + (needToPassRoom ? "1" : "0") +
                       " passedOnly=" + (isPassedRoomsOnly ? "1" : "0"));
        co_return;
    }
    void TryPassCurrentRoom() override {}
    bool IsArrowsVisible() const override { return false; }

private:
    EventLog& _log;
};

// Counts the calls and drops their arguments. A reply handled here changes nothing on the boss, so
// tests of what a reply does need more than this fake.
class FakeReplies : public IBossDialogueReplyHandler
{
public:
    void Initialize(const Storages::Datas::CardBossConfigData&, CardBoss&, Cards::ICardDropZone*) override
    {
        ++Initialized;
    }
    void HandleDialogueReply(const Storages::Datas::DialogueReplyData*) override { ++Replies; }
    int Initialized = 0;
    int Replies = 0;
};

class FakeTutorial : public ITutorialProgress
{
public:
    bool IsAnyTutorialInProgress() const override { return InProgress; }
    bool InProgress = false;
};

class FakeZone : public Cards::ICardDropZone
{
public:
    GlobalEnums::DropZoneType GetDropZoneType() const override { return GlobalEnums::DropZoneType::Table; }
    Engine::Vec2 GetCardScale() const override { return {1, 1}; }
};

// Rows shaped for the worked cases; every other table is the shipped one.
inline const char* MonsterRows = R"([
 {"id": 1, "level": 2, "chain_id": 1, "image_key": "monster_gutter_rat", "atk": "30", "hp": "100", "def": "10",
  "escape_chance": 0, "abilities": []},
 {"id": 2, "level": 3, "chain_id": 1, "image_key": "monster_gutter_rat", "atk": "30", "hp": "100", "def": "10",
  "escape_chance": 0, "abilities": [
   {"debuff_type": 4, "debuff_value": "3", "debuff_duration": 2, "debuff_frequency": 1, "debuff_chance": 100},
   {"debuff_type": 1, "debuff_value": "2", "debuff_duration": 2, "debuff_frequency": 1, "debuff_chance": 0}]},
 {"id": 3, "level": 1, "chain_id": 1, "image_key": "monster_gutter_rat", "atk": "30", "hp": "100", "def": "100",
  "escape_chance": 101, "abilities": []},
 {"id": 4, "level": 1, "chain_id": 1, "image_key": "monster_gutter_rat", "atk": "30", "hp": "100", "def": "0",
  "escape_chance": 40, "abilities": []}
])";

// Boss 1 fills the dialogue fields: a start id, two return ids, and final and death dialogues
// chosen by root key, where "empty" is a key that exists but lists no dialogue. Boss 2 has -1 as
// its start id and empty lists, for the paths without dialogue.
inline const char* BossRows = R"([
 {"id": 1, "level": 5, "chain_id": 50, "image_key": "boss_ember_warden_threshold", "atk": "30", "hp": "100",
  "def": "10", "escape_chance": 0, "abilities": [], "start_dialogue_id": 5, "return_dialogue_ids": [6, 7],
  "final_dialogue_ids": [{"root_key": "calm", "dialogue_id": [9]}, {"root_key": "empty", "dialogue_id": []}],
  "player_death_dialogue_ids": [{"root_key": "calm", "dialogue_id": [8]}], "roots_data": [],
  "default_root_key": "calm", "impacts_data": []},
 {"id": 2, "level": 6, "chain_id": 51, "image_key": "boss_ember_warden_threshold", "atk": "30", "hp": "100",
  "def": "10", "escape_chance": 0, "abilities": [], "start_dialogue_id": -1, "return_dialogue_ids": [],
  "final_dialogue_ids": [], "player_death_dialogue_ids": [], "roots_data": [], "default_root_key": "calm",
  "impacts_data": []}
])";

// Real monster and boss cards from their templates, over fakes of everything a card reaches, on virtual time.
class MonstersFixture : public TestSupport::VirtualWorld
{
protected:
    MonstersFixture()
    {
        // A fixed seed makes chance rolls repeat from run to run, such as the 40 escape chance of
        // monster 4.
        Engine::Random::Seed(7);
        // The text source is static and is put in place before Configure, so that the tables are
        // read through it. Paths are matched by their ending, whatever folder comes before, and
        // anything other than the two card tables falls through to the shipped asset.
        Storages::ConfigStorage::SetTextSource(
            [](const std::string& path)
            {
                if (path.ends_with("Cards_Monsters"))
                    return std::string(MonsterRows);
                if (path.ends_with("Cards_Boss"))
                    return std::string(BossRows);
                return TestSupport::ShippedAsset(path);
            });
        Configs.Configure();
        Texts.Configure();
        Texts.SetLanguageId("en_US");
        // Signals are declared before the Subscribe calls further down. OptionalSubscriber is set
        // on all six, since a given test may leave some of them without a listener.
        Bus.DeclareSignal<GameEvents::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::MonsterDeathSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::PlayerTurnEndedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::MonsterTurnEndedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::PlayerDeathSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::WindowHideSignal>().OptionalSubscriber();
        Libraries.LoadText(R"({"libraries":{}})", "test");
        // The two libraries are optionals because they are built from Libraries, which gets its
        // text only in the line above, too late for a member initialiser. The container is then
        // given the object inside the optional.
        Backgrounds.emplace(Catalog, Libraries);
        Container.BindInstance(*Backgrounds);
        Icons.emplace(Catalog, Libraries);
        Container.BindInstance(*Icons);
        Container.BindInstance(Configs);
        Container.BindInstance(Texts);
        // The interface is named explicitly here and below; without it the binding would be made
        // under the fake's own type, and a card asking for IMonsterUi would not find it.
        Container.BindInstance<IMonsterUi>(Ui);
        Container.BindInstance<IMonsterBattleContext>(Context);
        Container.BindInstance<IMonsterEffects>(Effects);
        Container.BindInstance<Cards::ILootDrop>(Drop);
        Container.BindInstance<IRoomPassage>(Rooms);
        Container.BindInstance<IBossDialogueReplyHandler>(Replies);
        Container.BindInstance<ITutorialProgress>(Tutorial);
        // The fixture listens too, so signals land in the same log as the calls to the fakes and a
        // test can tell whether, say, a drop came before or after "signal MonsterDeath".
        Bus.Subscribe<GameEvents::MonsterDeathSignal>(
            [this](const GameEvents::MonsterDeathSignal& signal)
            {
                ++Deaths;
                LastDeathMonster = signal.Monster;
                Log.push_back("signal MonsterDeath");
            });
        Bus.Subscribe<GameEvents::MonsterTurnEndedSignal>(
            [this]
            {
                ++TurnEnds;
                Log.push_back("signal MonsterTurnEnded");
            });
        Table = &Scene.CreateObject("Table");
    }
    ~MonstersFixture() override
    {
        // Cards go first, while the tables and fakes they were injected with still exist. Members
        // of this class are destroyed before those of its base, so waiting for the base to drop
        // the scene would leave cards alive after their fakes.
        Scene.Clear();
        Configs.Unload();
        Texts.Unload();
        // The source is static and would otherwise carry these rows into whichever test runs next
        // in the process.
        Storages::ConfigStorage::SetTextSource({});
    }

    // Builds under Table, injects, lets a frame pass, then runs Initialize to its end. Injection
    // has to come before Initialize, which may already need the bound services. The id picks a row
    // of MonsterRows, and the returned reference is valid until the scene is cleared.
    CardMonster& MakeMonster(int id = 1)
    {
        Engine::GameObject& root = MonsterCardTemplate::BuildMonster(*Table, &Catalog, Values);
        Installers::SceneInjector::InjectTree(Container, root);
        auto& card = *root.GetComponent<CardMonster>();
        Frame();
        Loop.Run(card.Initialize(id, &Zone));
        // Read at this point, so a test that wants another drop must change DropIdToSet before
        // making the card.
        card.SetDropId(DropIdToSet);
        return card;
    }

    // Follows the same steps as MakeMonster with the boss template; here the id picks a row of
    // BossRows.
    CardBoss& MakeBoss(int id = 1)
    {
        Engine::GameObject& root = MonsterCardTemplate::BuildBoss(*Table, &Catalog, Values);
        Installers::SceneInjector::InjectTree(Container, root);
        auto& card = *root.GetComponent<CardBoss>();
        Frame();
        Loop.Run(card.Initialize(id, &Zone));
        card.SetDropId(DropIdToSet);
        return card;
    }

    static std::string HpText(const CardMonster& card) { return card.GetMonsterWidgets().HpText->GetText(); }
    static std::string AtkText(const CardMonster& card)
    {
        return card.GetMonsterWidgets().AtkText->GetText();
    }
    static std::string DefText(const CardMonster& card)
    {
        return card.GetMonsterWidgets().DefText->GetText();
    }
    static float Slider(const CardMonster& card) { return card.GetMonsterWidgets().HpSlider->Value(); }

    // Takes the two steps of the controller in order: HandleDebuffData turns the data into what
    // AddDebuff accepts. The last two constructor arguments are the same for every debuff added
    // this way.
    void AddDebuff(CardMonster& card, DebuffType type, std::string value, int duration)
    {
        auto data = std::make_shared<CardDebuffData>(type, std::move(value), duration, 1.0f, 100.0f);
        card.DebuffController()->AddDebuff(card.DebuffController()->HandleDebuffData(card, data));
    }
    void AddModifiedDebuff(CardMonster& card, DebuffType type, float modifier, int duration)
    {
        auto data = std::make_shared<CardModifiedDebuffData>(type, "0", duration, 1.0f, 100.0f);
        // The modifier is not a constructor argument, so it must be set before the data is handed
        // to the controller.
        data->damage_modifier = modifier;
        card.DebuffController()->AddDebuff(card.DebuffController()->HandleDebuffData(card, data));
    }

    void EndPlayerTurn() { Bus.Fire(GameEvents::PlayerTurnEndedSignal{}); }
    // The fixture subscribes to this signal itself, so a call here also raises TurnEnds and adds
    // "signal MonsterTurnEnded". Allow for that when counting the turns a monster ended on its
    // own.
    void EndMonsterTurn() { Bus.Fire(GameEvents::MonsterTurnEndedSignal{}); }
    // Matches whole entries only: with "drop 12 level 2" in the log, Logged("drop 12") is false.
    bool Logged(const std::string& entry) const
    {
        return std::find(Log.begin(), Log.end(), entry) != Log.end();
    }
    long Count(const std::string& entry) const { return std::count(Log.begin(), Log.end(), entry); }

    Storages::CardsConfigStorage Configs;
    Storages::LocalizationConfigStorage Texts;
    Libraries::LibrariesData Libraries;
    std::optional<Libraries::CardBackgroundsLibrary> Backgrounds;
    std::optional<Libraries::IconsLibrary> Icons;
    // Declared ahead of the fakes, which keep a reference to it; members are destroyed in reverse
    // order, so the log outlives them.
    EventLog Log;
    FakeUi Ui{Log};
    FakeContext Context{Log};
    FakeEffects Effects{Log, Clock};
    FakeLootDrop Drop{Log};
    FakeRooms Rooms{Log};
    FakeReplies Replies;
    FakeTutorial Tutorial;
    FakeZone Zone;
    MonsterSceneValues Values;
    int DropIdToSet = 12;
    int Deaths = 0;
    int TurnEnds = 0;
    // Taken from the latest death signal and not owned; it dangles once that card is destroyed.
    CardMonster* LastDeathMonster = nullptr;
    Engine::GameObject* Table = nullptr;
};

} // namespace MonstersTests
