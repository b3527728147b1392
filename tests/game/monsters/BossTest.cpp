/*
 * Drives a boss card through its entrance, stat changes, strikes and death, and checks the
 * dialogues that frame the fight. The fixture's fake window service, signal bus and event log
 * stand between the boss and the tests: a test sets WindowActive or fires a hide signal by hand to
 * play the part of a closing window, then runs time on. Dialogue ids depend on the boss and on
 * Context.BossRootKey, so the key is set before the dialogue is asked for. Death takes several
 * steps, and each has to be released before the next can be checked.
 */
#include "MonstersTestSupport.h"

#include "game/battle/monsters/CardBossAnimationController.h"
#include "game/ui/args/DialogueWindowArgs.h"

namespace MonstersTests
{
namespace
{

using BossTest = MonstersFixture;

// A window with no arguments, or with arguments of another type, gives -100. That matches none of
// the ids expected here (5 to 9), so a wrong window fails the comparison instead of dereferencing
// null.
int DialogueOf(const FakeUi::Shown& shown)
{
    const auto* args = dynamic_cast<const UI::DialogueWindowArgs*>(shown.Args.get());
    return args ? args->DialogueGroupId : -100;
}

TEST_F(BossTest, TheEntranceDialogueFollowsTheStoredRoot)
{
    CardBoss& boss = MakeBoss(1);
    EXPECT_EQ(boss.GetStartDialogueId(), 5);
    Context.BossRootKey = "calm";
    for (int i = 0; i < 20; ++i)
    {
        // The "calm" root allows two ids and a call may return either, so the loop checks that
        // nothing outside the pair turns up, not that both appear.
        const int id = boss.GetStartDialogueId();
        EXPECT_TRUE(id == 6 || id == 7) << id;
    }
}

TEST_F(BossTest, TheTitleHasNoLevelAndTheEntranceEndsWithTheBattlePanels)
{
    CardBoss& boss = MakeBoss(1);
    EXPECT_EQ(boss.GetWidgets().CardTitle->GetText(), Texts.GetText("boss_ember_warden_threshold_title"));
    EXPECT_EQ(Replies.Initialized, 1);
    Engine::Forget(boss.PlayAnimationIn(Cards::CardAnimationType::Scale));
    RunFor(6);
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(DialogueOf(Ui.Windows[0]), 5);
    const std::vector<std::string> tail = {"show TopPlayerPanel", "show BattleCardsPanel", "ultimate panel"};
    // Guards the Log.end() - 3 below, which would be out of range on a shorter log.
    ASSERT_GE(Log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(Log.end() - 3, Log.end()), tail);
    EXPECT_TRUE(boss.EscapeContainer()->IsShowed());
}

TEST_F(BossTest, AHealthImpactRaisesBothNumbersAndLeavesTheBarFull)
{
    CardBoss& boss = MakeBoss(1);
    // The 50 goes to current and maximum health alike: 100/100 becomes 150/150, and the bar's
    // ratio stays 1.
    boss.ChangeStat(GlobalEnums::GeneralStatType::Health, "50");
    RunFor(1);
    EXPECT_EQ(HpText(boss), "150/150");
    EXPECT_FLOAT_EQ(Slider(boss), 1.0f);
    // Attack goes from 30 to 25 and defence from 10 to 25. The change of type None carries 15 as
    // well, so it would show if it reached either number.
    boss.ChangeStat(GlobalEnums::GeneralStatType::Attack, "-5");
    boss.ChangeStat(GlobalEnums::GeneralStatType::Defence, "15");
    boss.ChangeStat(GlobalEnums::GeneralStatType::None, "15");
    RunFor(1);
    EXPECT_EQ(boss.Atk(), "25");
    EXPECT_EQ(AtkText(boss), "25");
    EXPECT_EQ(DefText(boss), "25");
}

TEST_F(BossTest, TheFinalDialogueComesBeforeTheDeathFlowAndCongratulationsAfterTheFirstBossLoot)
{
    CardBoss& boss = MakeBoss(1);
    // The blow takes all 100 health, yet no death is counted while the final dialogue is open. The
    // blocker holds back touches until that dialogue has come and gone.
    boss.ApplyFixedHpChange("100");
    EXPECT_TRUE(Ui.Blocker);
    RunFor(4);
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(DialogueOf(Ui.Windows[0]), 9);
    EXPECT_EQ(Deaths, 0);
    // The dialogue closes: the monster's death flow runs once.
    Ui.WindowActive = false;
    Bus.Fire(GameEvents::WindowHideSignal(WindowType::DialogueWindow));
    Bus.Fire(GameEvents::WindowHideSignal(WindowType::DialogueWindow));
    EXPECT_FALSE(Ui.Blocker);
    EXPECT_EQ(Deaths, 1);
    RunFor(Values.DeathDelay + 0.2);
    // The card choice window is up by now. Lowering the flag acts as closing it, which lets the
    // flow go on to the loot and hand over OnDropEnded.
    Ui.WindowActive = false;
    RunFor(0.2);
    EXPECT_TRUE(Logged("analytics boss kill"));
    ASSERT_TRUE(Drop.OnDropEnded);
    EXPECT_FALSE(Logged("window CongratulationsWindow"));
    // The test ends the loot itself by calling the callback, which shows that the congratulations
    // hang on it and not on time passing.
    Drop.OnDropEnded();
    EXPECT_TRUE(Logged("window CongratulationsWindow"));
}

TEST_F(BossTest, TheFinalDialogueWaitsForTheWindowUpAtTheDeathWhichKeepsItsTouches)
{
    CardBoss& boss = MakeBoss(1);
    Ui.WindowActive = true; // the hero's death dialogue: both fell in one turn
    boss.ApplyFixedHpChange("100");
    RunFor(4);
    EXPECT_TRUE(Ui.Windows.empty()) << "asked for while another window is up, it would be dropped";
    EXPECT_FALSE(Ui.Blocker) << "the window up must take the tap that closes it";
    Ui.WindowActive = false;
    // Two frames give the waiting flow time to see the lowered flag and open its dialogue.
    Frame();
    Frame();
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(DialogueOf(Ui.Windows[0]), 9);
}

TEST_F(BossTest, ADroppedFinalDialogueNeverLeavesTheScreenBlocked)
{
    CardBoss& boss = MakeBoss(1);
    // No dialogue opens, so no hide signal will arrive either. The flow has to notice this, lift
    // the blocker and go on to the death by itself.
    Ui.DropWindows = true; // the tutorial filters dialogues
    boss.ApplyFixedHpChange("100");
    RunFor(4);
    EXPECT_FALSE(Ui.Blocker);
    EXPECT_EQ(Deaths, 1);
    RunFor(Values.DeathDelay + 0.2);
    EXPECT_TRUE(Logged("window CardChooseWindow"));
}

TEST_F(BossTest, WithoutAFinalDialogueTheDeathFlowRunsAtOnceAndNoCongratulationsButForTheFirst)
{
    for (const bool emptyRoot : {false, true})
    {
        SCOPED_TRACE(emptyRoot ? "a root whose entry has no ids" : "no final dialogues");
        Log.clear();
        Ui.Windows.clear();
        Deaths = 0;
        Context.BossRootKey = emptyRoot ? "empty" : "";
        // The first pass uses boss 2 with no root key, the second boss 1 with a root that lists no
        // ids. Neither has a final dialogue, but boss 1 still earns the congratulations, so the
        // check below compares with emptyRoot.
        CardBoss& boss = MakeBoss(emptyRoot ? 1 : 2);
        int id = 0;
        EXPECT_FALSE(boss.TryHandleFinalDialogue(id));
        boss.ApplyFixedHpChange("100");
        RunFor(4);
        EXPECT_FALSE(Ui.Blocker);
        EXPECT_EQ(Deaths, 1);
        RunFor(Values.DeathDelay);
        Ui.WindowActive = false;
        RunFor(0.2);
        ASSERT_TRUE(Drop.OnDropEnded);
        Drop.OnDropEnded();
        EXPECT_EQ(Logged("window CongratulationsWindow"), emptyRoot);
        // A callback left over from this pass would satisfy the next pass's ASSERT_TRUE before its
        // loot had even begun.
        Drop.OnDropEnded = nullptr;
        Scene.Destroy(boss.Object());
        Frame();
    }
}

TEST_F(BossTest, TheHerosDeathOpensTheRootsDialogueOnceHoweverOftenTheBossWasSetUp)
{
    CardBoss& boss = MakeBoss(1);
    // A second setup without a reset must not add a second listener for the hero's death, or the
    // signal below would open two windows.
    Loop.Run(boss.Initialize(1, &Zone));
    Bus.Fire(GameEvents::PlayerDeathSignal{});
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(DialogueOf(Ui.Windows[0]), 8);
    boss.ResetToDefault(true);
    Bus.Fire(GameEvents::PlayerDeathSignal{});
    EXPECT_EQ(Ui.Windows.size(), 1u);
}

// On the table the pooled boss card first wakes when its entrance has begun, its root at scale 0: a strike
// must squeeze it back to its size on the table, not to that first frame's nothing (the card vanished and
// no later battle card could be dropped on it).
TEST_F(BossTest, AStrikeLeavesTheBossAtItsSizeThoughItWokeDuringItsEntrance)
{
    Engine::GameObject& root = MonsterCardTemplate::BuildBoss(*Table, &Catalog, Values);
    // The card stays inactive through injection, setup and the start of the entrance, so that its
    // components first wake with the entrance already running.
    root.SetActive(false);
    Installers::SceneInjector::InjectTree(Container, root);
    auto& boss = *root.GetComponent<CardBoss>();
    Loop.Run(boss.Initialize(1, &Zone));
    Engine::Forget(boss.PlayAnimationIn(Cards::CardAnimationType::Scale));
    root.SetActive(true);
    RunFor(8);
    auto& animation = *root.GetComponent<CardBossAnimationController>();
    // The entrance must have reached full size here, or the check after the strike would prove
    // nothing.
    ASSERT_NEAR(animation.CardRoot->LocalScale().X, 1.0f, 1e-3f);
    boss.ApplyHpChange("40", GlobalEnums::EffectType::None, {0, 0}, 0);
    RunFor(2);
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, 1.0f, 1e-3f);
    EXPECT_NEAR(animation.CardRoot->LocalScale().Y, 1.0f, 1e-3f);
}

TEST_F(BossTest, TheSecondOutAnimationIsTheGenericOne)
{
    CardBoss& boss = MakeBoss(2);
    auto& animation = *boss.Object().GetComponent<CardBossAnimationController>();
    Engine::Forget(boss.PlayAnimationOut(Cards::CardAnimationType::Scale));
    RunFor(0.5);
    // The death swell is under way, well above the card's size.
    EXPECT_GT(animation.CardRoot->LocalScale().X, 1.05f);
    RunFor(3);
    EXPECT_TRUE(animation.IsOutAnimPlayed());
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, 1.0f, 1e-3f);
    // The first call ended with the card back at scale 1 and marked the out animation as played.
    // With that mark set, this call shrinks the card to 0 instead of swelling it; the reset then
    // clears the mark.
    Engine::Forget(boss.PlayAnimationOut(Cards::CardAnimationType::Scale));
    RunFor(0.2);
    EXPECT_LT(animation.CardRoot->LocalScale().X, 1.0f);
    RunFor(1);
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, 0.0f, 1e-3f);
    animation.ResetAnimationToDefault();
    EXPECT_FALSE(animation.IsOutAnimPlayed());
}

} // namespace
} // namespace MonstersTests
