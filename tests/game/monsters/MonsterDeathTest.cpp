/*
 * Follows a monster's end, by death, by the hero running away or by an escape roll, and checks the
 * order of what it sets off. The fixture's log records effects, panels, windows, signals and loot
 * as they happen, so comparing its entries checks order as well as presence. The death flow pauses
 * at the card choice and again at the loot; the tests release it by lowering Ui.WindowActive and
 * by calling Drop.OnDropEnded. Tests that loop over cases clear the shared log and counters at the
 * start of each pass.
 */
#include "MonstersTestSupport.h"

#include "game/ui/args/CardChooseWindowArgs.h"
#include "game/ui/args/MonsterDebuffsWindowArgs.h"

namespace MonstersTests
{
namespace
{

using MonsterDeathTest = MonstersFixture;

// The flow's entries from the death on, in order.
std::vector<std::string> From(const EventLog& log, const std::string& first)
{
    // When the entry was never logged the result is empty, so the comparison fails cleanly.
    auto it = std::find(log.begin(), log.end(), first);
    return {it, log.end()};
}

TEST_F(MonsterDeathTest, TheDeathFlowRunsInOrderToTheArrows)
{
    for (const bool withOffer : {false, true})
    {
        SCOPED_TRACE(withOffer ? "with offered cards" : "without offered cards");
        Log.clear();
        Ui.Windows.clear();
        Deaths = 0;
        CardMonster& monster = MakeMonster(1);
        if (withOffer)
            monster.SetCardsIdToChoose({4, 5, 6});
        // Far more than the defence of 10 and the health of 100, so this one hit kills.
        monster.ApplyHpChange("500", EffectType::None, {0, 0}, 0);
        RunFor(Values.DeathDelay + 0.2);
        ASSERT_EQ(Ui.Windows.size(), 1u);
        EXPECT_EQ(Ui.Windows[0].Type, WindowType::CardChooseWindow);
        // With no offer set the window carries no arguments, and the cast of a null pointer gives
        // null.
        const auto* offer = dynamic_cast<const UI::CardChooseWindowArgs*>(Ui.Windows[0].Args.get());
        if (withOffer)
        {
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->CardsIdToChoose, (std::vector<int>{4, 5, 6}));
        }
        else
            EXPECT_EQ(Ui.Windows[0].Args, nullptr);
        // The loot waits for the card choice to close.
        EXPECT_FALSE(Logged("drop 12 level 2"));
        // Stands for the player closing the card choice. The flow gets two frames to notice it and
        // start the loot.
        Ui.WindowActive = false;
        Frame();
        Frame();
        ASSERT_TRUE(Drop.OnDropEnded);
        // The closing steps, the bottom panel and the arrows, come after the loot reports its end,
        // so the callback has to run before the log is compared.
        Drop.OnDropEnded();
        const std::vector<std::string> expected = {"effect MonsterDeath",
                                                   "hide BattleCardsPanel",
                                                   "signal MonsterDeath",
                                                   "combo finished",
                                                   "pass dialogue monster_gutter_rat_title",
                                                   withOffer ? "window CardChooseWindow with args"
                                                             : "window CardChooseWindow",
                                                   "drop 12 level 2",
                                                   "show BottomCardsPanel",
                                                   "arrows pass=1 passedOnly=0"};
        EXPECT_EQ(From(Log, "effect MonsterDeath"), expected);
        EXPECT_EQ(Deaths, 1);
        EXPECT_EQ(LastDeathMonster, &monster);
        EXPECT_FALSE(monster.DebuffController()->HasDebuffs());
        // Clearing the callback and destroying the monster keep the next pass from passing on what
        // this one left behind.
        Drop.OnDropEnded = nullptr;
        Scene.Destroy(monster.Object());
        Frame();
    }
}

TEST_F(MonsterDeathTest, AMonsterWithoutADropIdWarnsAndEndsAfterItsSignal)
{
    // A drop id of -1 means none was set. The flow then stops after its signal with a warning: no
    // card choice, no loot and no arrows.
    DropIdToSet = -1;
    CardMonster& monster = MakeMonster(3);
    Engine::LogCapture capture;
    monster.ApplyFixedHpChange("100");
    RunFor(Values.DeathDelay + 0.5);
    EXPECT_EQ(Deaths, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Drop id for monster (id: $3) was not set!"));
    EXPECT_TRUE(Ui.Windows.empty());
    EXPECT_FALSE(Logged("drop -1 level 1"));
    for (const auto& entry : Log)
        EXPECT_EQ(entry.rfind("arrows", 0), std::string::npos) << entry;
}

TEST_F(MonsterDeathTest, DamageAfterTheDeathOrARunAwayStartsNothing)
{
    // Two overlapping attack runs and a debuff tick after the death.
    CardMonster& monster = MakeMonster(1);
    // The debuff hits once when added, 20 less defence 10, which leaves 90 health and turns still
    // to run. The turn end after the death would therefore tick again if the debuff were still
    // heard.
    AddDebuff(monster, DebuffType::MonsterTakeDamage, "20", 3);
    monster.ApplyHpChange("200", EffectType::None, {0, 0}, 0);
    monster.ApplyHpChange("200", EffectType::None, {0, 0}, 0);
    monster.ApplyFixedHpChange("5");
    EndMonsterTurn();
    RunFor(Values.DeathDelay + 0.2);
    Ui.WindowActive = false;
    RunFor(0.2);
    EXPECT_EQ(Deaths, 1);
    // One entry of each kind shows that neither the second blow, the fixed damage nor the tick
    // began the flow again.
    EXPECT_EQ(Count("window CardChooseWindow"), 1);
    EXPECT_EQ(Count("drop 12 level 2"), 1);
    EXPECT_EQ(Count("effect MonsterDeath"), 1);

    // A hit on a monster the hero ran from.
    Log.clear();
    Deaths = 0;
    CardMonster& other = MakeMonster(3);
    // Once the hero has run, the monster takes no more damage. It stays alive through two blows
    // that would each have killed it.
    Engine::Forget(other.HandlePlayerRunAway());
    other.ApplyHpChange("500", EffectType::None, {0, 0}, 0);
    other.ApplyFixedHpChange("500");
    RunFor(Values.DeathDelay + 1);
    EXPECT_EQ(Deaths, 1); // the run-away's own signal
    EXPECT_FALSE(Logged("effect MonsterDeath"));
    EXPECT_FALSE(Logged("window CardChooseWindow"));
    EXPECT_TRUE(other.IsAlive());
}

TEST_F(MonsterDeathTest, RunningAwayLeavesTheRoomUnpassedAndSwitchesSavingBackOn)
{
    for (const bool inTutorial : {false, true})
    {
        SCOPED_TRACE(inTutorial ? "in a tutorial" : "outside tutorials");
        Log.clear();
        Deaths = 0;
        Context.SaveEnabled = false;
        Tutorial.InProgress = inTutorial;
        CardMonster& monster = MakeMonster(3);
        Engine::Forget(monster.HandlePlayerRunAway());
        // The repeated call has to do nothing: one death signal and one finished combo are
        // expected below.
        Engine::Forget(monster.HandlePlayerRunAway());
        RunFor(1);
        EXPECT_EQ(Deaths, 1);
        // Saving starts switched off. Running away turns it on outside tutorials, while during one
        // it stays off.
        EXPECT_EQ(Context.SaveEnabled, !inTutorial);
        EXPECT_EQ(Count("combo finished"), 1);
        EXPECT_TRUE(Logged("arrows pass=0 passedOnly=1"));
        // The signal closes the flow here, after the arrows, whereas in a death it comes before
        // the card choice.
        EXPECT_EQ(Log.back(), "signal MonsterDeath");
        EXPECT_FALSE(monster.IsInBattle());
        Scene.Destroy(monster.Object());
        Frame();
    }
}

TEST_F(MonsterDeathTest, EscapeRollsOnceThenAsksForAnAd)
{
    // Stealth plus an escape chance of 101 or more always escapes.
    CardMonster& sure = MakeMonster(3);
    for (int i = 0; i < 20; ++i)
    {
        // Each pass sets the same card object up afresh, because the previous escape ended its
        // battle.
        sure.ResetToDefault(true);
        Loop.Run(sure.Initialize(3, &Zone));
        Deaths = 0;
        sure.EscapeContainer()->OnEscapeClick();
        RunFor(0.6);
        EXPECT_EQ(Deaths, 1);
    }

    CardMonster& monster = MakeMonster(1); // escape chance 0, no stealth
    CardMonsterEscapeContainer& escape = *monster.EscapeContainer();
    Deaths = 0;
    // The failed first try shows a message and marks the button as an ad, but plays no ad yet.
    escape.OnEscapeClick();
    RunFor(0.6);
    EXPECT_EQ(Deaths, 0);
    EXPECT_TRUE(escape.IsAd());
    ASSERT_EQ(Context.Messages.size(), 1u);
    EXPECT_EQ(Context.Messages[0], Texts.GetText("floating_message_monster_escape_failed"));

    // An ad that was not watched gives no escape and no new roll, only the second message. The
    // mark stays, so the next click asks for an ad again.
    Context.AdWatched = false;
    escape.OnEscapeClick();
    RunFor(0.6);
    EXPECT_EQ(Deaths, 0);
    ASSERT_EQ(Context.Messages.size(), 2u);
    EXPECT_EQ(Context.Messages[1], Texts.GetText("floating_message_something_went_wrong"));

    Context.AdWatched = true;
    escape.OnEscapeClick();
    RunFor(0.6);
    EXPECT_EQ(Deaths, 1);
    // Only the second and third clicks asked for an ad.
    EXPECT_EQ(Count("ad"), 2);

    // A new monster on this card object starts without the ad mark.
    monster.ResetToDefault(true);
    Loop.Run(monster.Initialize(1, &Zone));
    EXPECT_FALSE(monster.EscapeContainer()->IsAd());
}

TEST_F(MonsterDeathTest, ATapListsTheDebuffsOnlyWhenThereAreSome)
{
    Context.PlayerAtk = "5";
    CardMonster& monster = MakeMonster(4);
    monster.OnCardClick();
    EXPECT_TRUE(Ui.Windows.empty());
    // Poison's value is the hero's attack times the modifier, 5 x 2 = 10. It hits as it is added
    // and uses up one of its three turns, so the window lists 2 left.
    AddModifiedDebuff(monster, DebuffType::MonsterPoisoned, 2.0f, 3);
    AddDebuff(monster, DebuffType::MonsterAtkDecrease, "20", 2);
    monster.OnCardClick();
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(Ui.Windows[0].Type, WindowType::MonsterDebuffsWindow);
    const auto* args = dynamic_cast<const UI::MonsterDebuffsWindowArgs*>(Ui.Windows[0].Args.get());
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->MonsterDebuffs.size(), 2u);
    EXPECT_EQ(args->MonsterDebuffs[0].DebuffType, DebuffType::MonsterPoisoned);
    EXPECT_EQ(args->MonsterDebuffs[0].Value, "10");
    EXPECT_EQ(args->MonsterDebuffs[0].TurnsLeft, 2);
    EXPECT_EQ(args->MonsterDebuffs[1].Value, "20");
}

} // namespace
} // namespace MonstersTests
