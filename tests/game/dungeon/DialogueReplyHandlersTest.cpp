/*
 * Runs boss and merchant dialogue replies through their handlers, with the real dialogue window
 * open and fakes in place of the hero's side, the room arrows and the loot. A test sets up the
 * boss or merchant, usually opens a dialogue group, then hands a reply straight to the handler.
 * Results are read back from the ordered event list, the stored preference keys, the death signals
 * and the phrase on screen. Windows change only as the rig runs, so a test must run it for a while
 * before it checks what is shown. The boss fixture is also the base of the merchant's.
 */
#include "support/WindowRig.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/data/DialogueConfigStorage.h"
#include "game/dungeon/DialogueReplyHandlerBoss.h"
#include "game/dungeon/DialogueReplyHandlerNpcMerchant.h"
#include "game/dungeon/IDialogueReplyServices.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/ui/args/BossTradeWindowArgs.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"
#include "game/windows/DialogueWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
using Cindervault::Dungeon::DialogueReplyHandlerBoss;
using Cindervault::Dungeon::DialogueReplyHandlerNpcMerchant;
using Cindervault::Utils::PrefsNames;
namespace Datas = Cindervault::Storages::Datas;
namespace Game = Cindervault::GameLogic;

// The hero's side, as a list of what the handlers asked for, in order.
struct FakeReplyServices final : Cindervault::Dungeon::IDialogueReplyServices
{
    // One list for every kind of call, so comparing it checks the order across saves, messages,
    // debuffs and combo calls, and also that nothing extra was called.
    std::vector<std::string> Events;
    // Set by the fixture once the rig exists. While it is null, a debuff is recorded with an empty
    // stored key.
    Engine::Prefs* Prefs = nullptr;
    bool Tutorial = false;
    // Held until the test calls it with true or false, so the test decides when the advertisement
    // ends and how.
    std::function<void(bool)> PendingAd;

    void ChangeSaveEnabled(bool isEnabled) override { Events.push_back(isEnabled ? "save on" : "save off"); }
    void SavePlayer(bool isForceSave) override
    {
        // The flag becomes part of the text, so a plain save where a forced one is expected fails
        // the comparison.
        Events.push_back(isForceSave ? "force SavePlayer" : "SavePlayer");
    }
    void SavePlayerCards(bool isForceSave) override
    {
        Events.push_back(isForceSave ? "force SavePlayerCards" : "SavePlayerCards");
    }
    bool IsAnyTutorialInProgress() const override { return Tutorial; }
    int PlayerLevel() const override { return 3; }
    void AddPlayerDebuff(const Datas::CardDebuffData&) override
    {
        // What the stored keys read when the impact lands.
        Events.push_back("debuff, stored " + (Prefs ? Prefs->GetString(PrefsNames::BossRootKeySave) : ""));
    }
    void RestorePlayerAttributes() override { Events.push_back("restore"); }
    void ResetCombo() override { Events.push_back("combo reset"); }
    void FinishBattleCombo() override { Events.push_back("combo finished"); }
    void LogBossRootReached(const std::string& rootKey) override { Events.push_back("root " + rootKey); }
    void ShowRewardedAd(std::function<void(bool)> onComplete) override
    {
        Events.push_back("ad");
        PendingAd = std::move(onComplete);
    }
    void ShowFloatingMessage(const std::string& text) override { Events.push_back("message " + text); }
};

struct FakePassage final : Cindervault::GameLogic::IRoomPassage
{
    // Each call becomes two parts, whether the room is to be passed and which rooms get arrows:
    // "keep passed only" for a boss left, "pass all" for the merchant.
    std::vector<std::string> Arrows;
    void TryPassCurrentRoom() override {}
    Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) override
    {
        Arrows.push_back(std::string(needToPassRoom ? "pass" : "keep") +
                         (isPassedRoomsOnly ? " passed only" : " all"));
        // Makes the function a coroutine, so it can return a Task although it has nothing to wait
        // for.
        co_return;
    }
    bool IsArrowsVisible() const override { return false; }
    void TryShowRoomPassDialogue(const std::string&) override {}
};

struct FakeLoot final : Game::Cards::ILootDrop
{
    std::vector<std::pair<int, int>> Drops;
    std::function<void()> OnEnded;
    void ShowDropFromCard(Game::Cards::CardAnimationController*, int dropId,
                          std::function<void()> onDropEnded, int cardLevel) override
    {
        // The victory test expects the pair 31 and 6: the drop id set on the boss, and a level
        // equal to the one in its config.
        Drops.emplace_back(dropId, cardLevel);
        OnEnded = std::move(onDropEnded);
    }
};

// Builds one row of the dialogue table. The details are pasted in unchanged, so the caller must
// pass a complete JSON value with its own quotes.
std::string Row(int group, int id, const std::string& details)
{
    return R"({"group_id":)" + std::to_string(group) + R"(,"dialogue_id":)" + std::to_string(id) +
           R"(,"speaker_name_key":"spk_boss","speaker_image_key":"","details":)" + details + "}";
}
// The details column is a JSON string that itself holds JSON, hence the escaped quotes: for p_one
// the inner object has phrase_key set to p_one.
std::string Simple(const std::string& phrase)
{
    return R"("{\"phrase_key\":\")" + phrase + R"(\"}")";
}

// Moves the impact into shared storage under its own type and returns it as the base type, so one
// list can hold debuffs and stat changes together.
template <typename T> std::shared_ptr<const Datas::BossDialogueImpactData> Impact(T impact)
{
    return std::make_shared<const T>(std::move(impact));
}

// A next group above zero names the dialogue to show afterwards. The tests pass -1 for a reply
// that leads to no further dialogue.
Datas::DialogueReplyActionKey ActionReply(const std::string& phrase, int next, const std::string& action)
{
    Datas::DialogueReplyActionKey reply;
    reply.phrase_key = phrase;
    reply.next_dialogue_group = next;
    reply.action_key = action;
    return reply;
}

// The lists run in parallel: entry i of min and max is one range of card counts, and entry i of
// results and impacts is what that range leads to. Tests pass lists of unequal length to check the
// handler's bounds.
Datas::DialogueReplyTrade Trade(std::vector<int> min, std::vector<int> max, std::vector<int> results,
                                std::vector<std::string> impacts)
{
    Datas::DialogueReplyTrade trade;
    trade.phrase_key = "r_trade";
    trade.card_type = Cindervault::GlobalEnums::CardType::Junk;
    trade.card_id = 44;
    trade.card_count_range_min = std::move(min);
    trade.card_count_range_max = std::move(max);
    trade.result_dialogue_ids = std::move(results);
    trade.impact_keys = std::move(impacts);
    return trade;
}

// The real dialogue window over three small groups; the trade and the merchant's shop stood in by windows
// that record their records; a boss whose branches lay a debuff ("kind") or raise its attack ("angry").
class DialogueReplyHandlersTest : public ::testing::Test
{
protected:
    using TradeWindow = RecordingWindow<Cindervault::UI::BossTradeWindowArgs>;
    using ShopWindow = RecordingWindow<Cindervault::UI::NpcMerchantShopWindowArgs>;

    DialogueReplyHandlersTest()
    {
        // Each group holds one dialogue whose id equals its group number, so the phrase on screen
        // tells which group or result was reached: 1 is p_one, 2 is p_two, 3 is p_three.
        Config.Tables["Dialogues"] = "[" + Row(1, 1, Simple("p_one")) + "," + Row(2, 2, Simple("p_two")) +
                                     "," + Row(3, 3, Simple("p_three")) + "]";
        Config.Tables["DialogueLocalization"] =
            TextTable({TextRow("p_one", "You came back."), TextRow("p_two", "So be it."),
                       TextRow("p_three", "A fair trade.")});
        Config.Tables["Localization"] =
            TextTable({TextRow("spk_boss", "The Warden"), TextRow("boss_1_direct_name", "Warden of Ash"),
                       TextRow("msg_kind", "The Warden softens."),
                       TextRow("floating_message_boss_positive", "The Warden is pleased."),
                       TextRow("floating_message_something_went_wrong", "Something went wrong.")});
        // The bindings refer to members of this fixture, which is how a test can read what the
        // handlers asked for. The storage is configured here too, from the tables filled in above.
        Config.Setup = [this](Engine::Application& app)
        {
            Engine::Container& ioc = app.GetContainer();
            ioc.BindInstance(Storage);
            Storage.Configure();
            ioc.BindInstance<Cindervault::Dungeon::IDialogueReplyServices>(Services);
            ioc.BindInstance<Cindervault::GameLogic::IRoomPassage>(Passage);
            ioc.BindInstance<Game::Cards::ILootDrop>(Loot);
        };
        // The options are read from here on, so the tables and the setup callback must be complete
        // before this line.
        Rig = std::make_unique<WindowRig>(Config);
        Rig->RegisterStandIn<TradeWindow>(WindowType::BossTradeWindow);
        Rig->RegisterStandIn<ShopWindow>(WindowType::NpcMerchantShopWindow);
        // The preferences belong to the rig's application, so the fake can only be given them now.
        Services.Prefs = &Rig->App->Preferences();
        // Notes for each death signal whether its monster was still alive. A signal without a
        // monster counts as false, so true can only mean a living boss was taken off.
        Deaths = Rig->Bus.SubscribeScoped<Cindervault::GameEvents::MonsterDeathSignal>(
            [this](const Cindervault::GameEvents::MonsterDeathSignal& signal)
            { DeadAlive.push_back(signal.Monster && signal.Monster->IsAlive()); });

        Datas::BossDialogueImpactPlayerDebuff kind;
        kind.impact_key = "imp_kind";
        kind.root_key = "root_kind";
        // One default debuff is enough, because the fake records the call and ignores the content.
        kind.player_debuff.resize(1);
        Datas::BossDialogueImpactStatChange angry;
        angry.impact_key = "imp_angry";
        angry.root_key = "root_angry";
        // Type and value are parallel lists. The boss's attack reads "0" without this impact and
        // "5" with it, which is how tests see that it was applied.
        angry.stat_type = {Cindervault::GlobalEnums::GeneralStatType::Attack};
        angry.stat_value = {"5"};
        BossConfig.id = 1;
        BossConfig.level = 6;
        // Only the kind branch is tied to a reply phrase. No root entry leads to the angry one, so
        // tests reach it through stored keys or through a trade.
        BossConfig.roots_data.resize(1);
        BossConfig.roots_data[0].dialogue_phrase_key = "r_kind";
        BossConfig.roots_data[0].impact_key = "imp_kind";
        BossConfig.roots_data[0].floating_message_key = "msg_kind";
        BossConfig.impacts_data = {Impact(kind), Impact(angry)};
        Boss = &Rig->App->GetScene().CreateObject("Boss").AddComponent<Game::CardBoss>();
        Boss->SetDropId(31);
        Handler.Inject(Rig->Ioc());
    }
    // The order matters: the subscription ends while its bus still exists, then the application
    // goes, and the storage it was given is unloaded last.
    ~DialogueReplyHandlersTest() override
    {
        Deaths.Reset();
        Rig.reset();
        Storage.Unload();
    }

    // May be called more than once on the same boss. Each call looks at the stored root and impact
    // keys again, so a test can change them between calls.
    void SetUpBoss() { Handler.Initialize(BossConfig, *Boss, nullptr); }
    // The boss's dialogue of that group, shown as the boss shows it.
    void OpenDialogue(int group)
    {
        // The window gets the same handler the tests call directly, so a reply chosen in the
        // window would take the same path.
        Rig->Run(Rig->Manager().ShowWindow(WindowType::DialogueWindow,
                                           std::make_shared<Cindervault::UI::DialogueWindowArgs>(
                                               group, [this](const Datas::DialogueReplyData& reply)
                                               { Handler.HandleDialogueReply(&reply); })));
        Rig->RunFor(3);
    }
    // Gives null when there is no such window or it is of another type. DialogueShown checks for
    // that, but Phrase does not, so tests assert DialogueShown before they read the phrase.
    Cindervault::UI::DialogueWindow* Dialogue()
    {
        return dynamic_cast<Cindervault::UI::DialogueWindow*>(Rig->Window(WindowType::DialogueWindow));
    }
    bool DialogueShown() { return Dialogue() && Dialogue()->IsShown(); }
    std::string Phrase()
    {
        return Dialogue()
            ->GetParts()
            .DialogueSimple->GetParts()
            .PhraseText->Object()
            .GetComponent<Engine::Text>()
            ->GetText();
    }
    // A key no test has written reads as an empty string, which the tests take to mean that no
    // branch is stored.
    std::string Stored(const char* key) { return Rig->App->Preferences().GetString(key); }

    WindowRig::Options Config;
    Cindervault::Storages::DialogueConfigStorage Storage;
    FakeReplyServices Services;
    FakePassage Passage;
    FakeLoot Loot;
    std::unique_ptr<WindowRig> Rig;
    Engine::ScopedSubscription Deaths;
    std::vector<bool> DeadAlive;
    Datas::CardBossConfigData BossConfig;
    // Owned by the scene inside the rig, so it is valid only while the rig lives.
    Game::CardBoss* Boss = nullptr;
    DialogueReplyHandlerBoss Handler;
};

TEST(DialogueReplyTradeTest, TheResultIsTheFirstRangeHoldingTheCountAndTheLastHasNoUpperEnd)
{
    // Ranges 0 to 2, 3 to 5 and 6 to 9: two cards give result 0, three give 1, and ten, past the
    // last maximum, still give 2. With the single range 1 to 4, both zero cards and seven give 0.
    const Datas::DialogueReplyTrade three = Trade({0, 3, 6}, {2, 5, 9}, {}, {});
    const Datas::DialogueReplyTrade one = Trade({1}, {4}, {}, {});
    const struct
    {
        const Datas::DialogueReplyTrade& trade;
        int cards;
        int result;
    } cases[] = {{three, 0, 0}, {three, 2, 0},  {three, 3, 1}, {three, 5, 1},
                 {three, 6, 2}, {three, 10, 2}, {one, 0, 0},   {one, 7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DialogueReplyHandlerBoss::TradeResultIndex(c.trade, c.cards), c.result) << c.cards;
}

TEST_F(DialogueReplyHandlersTest, AReachedRootIsStoredLoggedAndAppliedBeforeTheActionAndTheNextGroup)
{
    SetUpBoss();
    OpenDialogue(1);
    // The phrase matches the boss's root entry, and that match is what sets off the branch. The
    // leave action accounts for the combo reset, and group 2 for the phrase at the end.
    const Datas::DialogueReplyActionKey reply = ActionReply("r_kind", 2, "leave");
    Handler.HandleDialogueReply(&reply);
    // The debuff entry carries the root key read at that moment, so it proves the key was stored
    // before the impact was applied. If the order were reversed, the text after "stored" would be
    // empty.
    EXPECT_EQ(Services.Events, (std::vector<std::string>{"root root_kind", "message The Warden softens.",
                                                         "debuff, stored root_kind", "combo reset"}));
    EXPECT_EQ(Stored(PrefsNames::BossImpactKeySave), "imp_kind");
    Rig->RunFor(3);
    ASSERT_TRUE(DialogueShown());
    EXPECT_EQ(Phrase(), "So be it.");
}

TEST_F(DialogueReplyHandlersTest, ABossSetUpAgainTakesTheStoredBranchAgain)
{
    Rig->App->Preferences().SetString(PrefsNames::BossRootKeySave, "root_angry");
    Rig->App->Preferences().SetString(PrefsNames::BossImpactKeySave, "imp_angry");
    SetUpBoss();
    EXPECT_EQ(Boss->Atk(), "5");
    // Only the impact key changes, while the root stays root_angry. The debuff still lands, so the
    // impact is found by its own key and not through the root. Taking a stored branch again logs
    // no root and shows no message.
    Rig->App->Preferences().SetString(PrefsNames::BossImpactKeySave, "imp_kind");
    SetUpBoss();
    EXPECT_EQ(Services.Events, (std::vector<std::string>{"debuff, stored root_angry"}));
    // Only a root and an impact both stored count.
    Rig->App->Preferences().SetString(PrefsNames::BossRootKeySave, "");
    SetUpBoss();
    EXPECT_EQ(Services.Events.size(), 1u);
}

TEST_F(DialogueReplyHandlersTest, LeavingTheBossTakesItOffAliveWithArrowsToPassedRoomsAndSavingOn)
{
    for (bool tutorial : {false, true})
    {
        SCOPED_TRACE(tutorial);
        Services.Events.clear();
        Services.Tutorial = tutorial;
        Passage.Arrows.clear();
        DeadAlive.clear();
        // Both passes use the same boss, so its scale is put back to 1 before each.
        Boss->Object().Transform().SetLocalScale(Engine::Vec2{1, 1});
        SetUpBoss();
        OpenDialogue(1);
        // This phrase matches no root entry, so no branch is logged or stored, and -1 leaves no
        // dialogue to follow.
        const Datas::DialogueReplyActionKey reply = ActionReply("r_flee", -1, "leave");
        Handler.HandleDialogueReply(&reply);
        Rig->RunFor(1);
        EXPECT_FALSE(DialogueShown());
        EXPECT_EQ(Passage.Arrows, (std::vector<std::string>{"keep passed only"}));
        EXPECT_EQ(DeadAlive, (std::vector<bool>{true})) << "a boss left is no kill";
        // During a tutorial the handler leaves the save switch alone, so only the combo reset is
        // expected.
        const std::vector<std::string> expected = tutorial
                                                      ? std::vector<std::string>{"combo reset"}
                                                      : std::vector<std::string>{"combo reset", "save on"};
        EXPECT_EQ(Services.Events, expected);
    }
}

TEST_F(DialogueReplyHandlersTest, ARetryByAdvertisementRefillsAndClosesOnlyWhenWatched)
{
    SetUpBoss();
    OpenDialogue(1);
    const Datas::DialogueReplyActionKey retry = ActionReply("r_retry", 2, "retry");
    Handler.HandleDialogueReply(&retry);
    // The callback must be held before it is called, since calling an empty std::function throws.
    ASSERT_TRUE(Services.PendingAd);
    Services.PendingAd(false);
    Rig->RunFor(3);
    EXPECT_TRUE(DialogueShown()) << "a failed advertisement keeps the dialogue";
    EXPECT_EQ(Services.Events.back(), "message Something went wrong.");

    // The same reply can be used again after a failure. Once the advertisement is watched the
    // dialogue closes, although the reply names group 2.
    Handler.HandleDialogueReply(&retry);
    Services.PendingAd(true);
    Rig->RunFor(1);
    EXPECT_FALSE(DialogueShown());
    EXPECT_EQ(Services.Events.back(), "restore");
}

TEST_F(DialogueReplyHandlersTest, ATradeSwitchesSavingOffAndItsResultLeadsToTheResultDialogue)
{
    SetUpBoss();
    OpenDialogue(1);
    // Ranges 0 to 2 and 3 to 5. Four cards fall in the second, index 1, which leads to result
    // dialogue 3 and the impact imp_angry.
    const Datas::DialogueReplyTrade trade = Trade({0, 3}, {2, 5}, {2, 3}, {"imp_kind", "imp_angry"});
    Handler.HandleDialogueReply(&trade);
    Rig->RunFor(1);
    auto* window = Rig->StandIn<TradeWindow>(WindowType::BossTradeWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Shown.size(), 1u);
    const auto& args = *window->Shown[0];
    EXPECT_EQ(args.BossName(), "Warden of Ash");
    // The upper end of the last range is the most the window lets the player offer.
    EXPECT_EQ(args.MaxCards(), 5);
    EXPECT_EQ(args.CardId(), 44);
    EXPECT_FALSE(DialogueShown());
    EXPECT_EQ(Services.Events, (std::vector<std::string>{"save off"}));

    // Confirming calls back into the handler, as the trade window's button would. The impact and
    // the saves follow at once, without running the rig.
    args.ConfirmAction()(4);
    EXPECT_EQ(Stored(PrefsNames::BossRootKeySave), "root_angry");
    EXPECT_EQ(Boss->Atk(), "5");
    // Saving is switched on again before the two forced saves.
    EXPECT_EQ(Services.Events,
              (std::vector<std::string>{"save off", "save on", "force SavePlayer", "force SavePlayerCards",
                                        "message The Warden is pleased."}));
    Rig->RunFor(1);
    EXPECT_FALSE(DialogueShown()) << "the result waits for the trade window to close";
    Rig->Run(Rig->Manager().HideWindow(WindowType::BossTradeWindow));
    Rig->RunFor(3);
    ASSERT_TRUE(DialogueShown());
    EXPECT_EQ(Phrase(), "A fair trade.");
}

TEST_F(DialogueReplyHandlersTest, ATradeOfNoCardsTakesTheFirstResultWithoutAMessage)
{
    SetUpBoss();
    // Zero cards lie below the only range, 1 to 4, yet the index is still 0, so the impact applies
    // and the saves run. The pleased message seen after a trade of four cards does not appear.
    const Datas::DialogueReplyTrade trade = Trade({1}, {4}, {2}, {"imp_angry"});
    Handler.HandleDialogueReply(&trade);
    Rig->RunFor(1);
    Handler.OnTrade(0);
    EXPECT_EQ(Stored(PrefsNames::BossImpactKeySave), "imp_angry");
    EXPECT_EQ(Services.Events,
              (std::vector<std::string>{"save off", "save on", "force SavePlayer", "force SavePlayerCards"}));
}

TEST_F(DialogueReplyHandlersTest, TradesThatCannotEndInAResultAreLoggedAndChangeNothing)
{
    SetUpBoss();
    Engine::LogCapture capture;
    // No trade reply has been handled yet, so the handler has nothing to measure the count
    // against.
    Handler.OnTrade(3);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Trade data is not set!"));
    EXPECT_TRUE(Services.Events.empty());

    // A result past the results or the impacts is never read.
    const Datas::DialogueReplyTrade shortTrade = Trade({0, 3}, {2, 5}, {2}, {"imp_angry"});
    // Four cards give index 1, but the results and impacts hold one entry each. The boss's attack
    // and the stored impact key stay unchanged, and the trade still ends, so it cannot block a
    // later one.
    Handler.HandleDialogueReply(&shortTrade);
    Rig->RunFor(1);
    Handler.OnTrade(4);
    EXPECT_TRUE(capture.Contains("has no result 1"));
    EXPECT_EQ(Boss->Atk(), "0");
    EXPECT_EQ(Stored(PrefsNames::BossImpactKeySave), "");
    EXPECT_FALSE(Handler.IsTradeRunning());

    // Without ranges the trade is not offered and saving stays as it was.
    Services.Events.clear();
    // A minimum without a matching maximum counts as no range at all. The refusal comes before
    // saving is switched off, so there is nothing to switch back.
    const Datas::DialogueReplyTrade noRanges = Trade({0}, {}, {2}, {"imp_angry"});
    Handler.HandleDialogueReply(&noRanges);
    EXPECT_TRUE(capture.Contains("has no card count ranges"));
    EXPECT_TRUE(Services.Events.empty());
    EXPECT_FALSE(Handler.IsTradeRunning());
}

TEST_F(DialogueReplyHandlersTest, VictoryEndsTheBattleAndDropsTheBossLoot)
{
    SetUpBoss();
    const Datas::DialogueReplyActionKey victory = ActionReply("r_win", -1, "victory");
    Handler.HandleDialogueReply(&victory);
    EXPECT_EQ(DeadAlive.size(), 1u);
    EXPECT_EQ(Services.Events, (std::vector<std::string>{"combo finished"}));
    EXPECT_EQ(Loot.Drops, (std::vector<std::pair<int, int>>{{31, 6}}));
}

// Adds a merchant to the boss fixture's rig and opens dialogue group 1 in the constructor, so each
// test begins with a dialogue already on screen.
class MerchantReplyTest : public DialogueReplyHandlersTest
{
protected:
    MerchantReplyTest()
    {
        // The shop test expects this id in the shop window's arguments.
        NpcConfig.seller_id = 7;
        Npc = &Rig->App->GetScene()
                   .CreateObject("Merchant")
                   .AddComponent<Game::Cards::CardNpc>(Cindervault::GlobalEnums::CardType::Npc);
        Merchant.Inject(Rig->Ioc());
        Merchant.Initialize(NpcConfig, *Npc, nullptr);
        Rig->Run(Rig->Manager().ShowWindow(
            WindowType::DialogueWindow,
            std::make_shared<Cindervault::UI::DialogueWindowArgs>(
                1, [this](const Datas::DialogueReplyData& reply) { Merchant.HandleDialogueReply(reply); })));
        Rig->RunFor(3);
    }

    Datas::CardNpcConfigData NpcConfig;
    Game::Cards::CardNpc* Npc = nullptr;
    DialogueReplyHandlerNpcMerchant Merchant;
};

TEST_F(MerchantReplyTest, OpeningTheShopClosesTheDialogueFirstAndShowsTheSellersOffers)
{
    // Running the rig afterwards covers both the closing of the dialogue and the opening of the
    // shop.
    Merchant.HandleDialogueReply(ActionReply("r_shop", -1, "open_shop"));
    Rig->RunFor(2);
    EXPECT_FALSE(DialogueShown());
    auto* shop = Rig->StandIn<ShopWindow>(WindowType::NpcMerchantShopWindow);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Shown.size(), 1u);
    EXPECT_EQ(shop->Shown[0]->SellerId(), 7);
}

TEST_F(MerchantReplyTest, LeavingShowsTheArrowsAndAPlainReplyLeadsOn)
{
    // An action key the handler does not know does not stop the reply from leading to its next
    // group.
    Merchant.HandleDialogueReply(ActionReply("r_more", 2, "no_such_action"));
    Rig->RunFor(3);
    ASSERT_TRUE(DialogueShown());
    EXPECT_EQ(Phrase(), "So be it.");
    Merchant.HandleDialogueReply(ActionReply("r_bye", -1, "leave"));
    Rig->RunFor(2);
    EXPECT_FALSE(DialogueShown());
    // Unlike leaving the boss, leaving the merchant passes the room and shows arrows to all rooms.
    EXPECT_EQ(Passage.Arrows, (std::vector<std::string>{"pass all"}));
}

} // namespace
