/*
 * Checks how a monster picks its next move, announces it and carries it out when the player's turn
 * ends. The moves are rolled from the weights in Values.NextTurnChances, and the move before is
 * left out unless it was an attack. Tests pin a move with SetNextTurnTypeOverride; Release lifts
 * the override but keeps that move as the last one, which is how the rolls are set up.
 * EndPlayerTurn starts the move, and time has to run before its effects and the monster's turn end
 * can be read.
 */
#include "MonstersTestSupport.h"

#include "engine/ui/Button.h"
#include "game/ui/args/InfoPopupArgs.h"

#include <map>

namespace MonstersTests
{
namespace
{

using MonsterTurnTest = MonstersFixture;

// Rolling does not change the controller, so every roll starts from the same last move. A move
// that never came up has no entry, and operator[] reads it as 0.
std::map<MonsterNextTurnType, int> Roll(const MonsterNextTurnController& turns, int times)
{
    std::map<MonsterNextTurnType, int> counts;
    for (int i = 0; i < times; ++i)
        ++counts[turns.GetRandomNextTurnType()];
    return counts;
}

TEST_F(MonsterTurnTest, TheRollLeavesOutTheLastMoveButAnAttackAndGivesItsWeightToTheFirst)
{
    Values.NextTurnChances = {{MonsterNextTurnType::Attack, 50},
                              {MonsterNextTurnType::Defence, 30},
                              {MonsterNextTurnType::Pause, 20}};
    CardMonster& monster = MakeMonster(1);
    MonsterNextTurnController& turns = *monster.NextTurnController();
    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Defence);
    turns.Release();
    ASSERT_EQ(turns.NextTurnType(), MonsterNextTurnType::Defence);
    constexpr int Rolls = 20000;
    auto counts = Roll(turns, Rolls);
    EXPECT_EQ(counts[MonsterNextTurnType::Defence], 0);
    // The 30 of the barred Defence goes to the first entry: Attack has (50 + 30) / 100 = 0.8 and
    // Pause keeps 0.2. Over 20000 rolls chance moves these shares by about 0.003, well inside the
    // tolerance.
    EXPECT_NEAR(counts[MonsterNextTurnType::Attack] / double(Rolls), 0.8, 0.02);
    EXPECT_NEAR(counts[MonsterNextTurnType::Pause] / double(Rolls), 0.2, 0.02);

    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Pause);
    turns.Release();
    EXPECT_EQ(Roll(turns, 2000)[MonsterNextTurnType::Pause], 0);
    // An attack is the exception: it may follow itself.
    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Attack);
    turns.Release();
    EXPECT_GT(Roll(turns, 2000)[MonsterNextTurnType::Attack], 0);
}

TEST_F(MonsterTurnTest, ATableWithNothingLeftToChooseRollsAnAttack)
{
    // Pause is the only entry and also the last move, so no candidate is left and the roll falls
    // back to Attack, which is not even in the table.
    Values.NextTurnChances = {{MonsterNextTurnType::Pause, 10}};
    CardMonster& monster = MakeMonster(1);
    MonsterNextTurnController& turns = *monster.NextTurnController();
    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Pause);
    turns.Release();
    EXPECT_EQ(turns.GetRandomNextTurnType(), MonsterNextTurnType::Attack);
}

TEST_F(MonsterTurnTest, TheOverrideHoldsUntilRelease)
{
    Values.TurnsRangeMin = 2;
    Values.TurnsRangeMax = 3;
    CardMonster& monster = MakeMonster(1);
    MonsterNextTurnController& turns = *monster.NextTurnController();
    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Buff);
    for (int i = 0; i < 20; ++i)
    {
        // Repeated setups must neither use up the override nor roll a duration outside 2 to 3.
        turns.SetupNextTurn();
        EXPECT_EQ(turns.NextTurnType(), MonsterNextTurnType::Buff);
        EXPECT_GE(turns.TurnsCount(), 2);
        EXPECT_LE(turns.TurnsCount(), 3);
        EXPECT_EQ(monster.GetMonsterWidgets().NextTurnController, &turns);
    }
    turns.Release();
    EXPECT_FALSE(turns.IsListening());
    // The override is gone, but Buff still counts as the last move and so stays barred.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(turns.GetRandomNextTurnType(), MonsterNextTurnType::Buff);
}

TEST_F(MonsterTurnTest, TheAttackTakesTheMonstersAttackLessTheHerosDefence)
{
    struct Case
    {
        std::string PlayerDef;
        bool DiamondSkeleton;
        std::string Health;
    };
    // The monster's attack is 30. Defence 10 lets 20 through, and the perk's -50 percent halves
    // that to 10. Defence 40 stops everything: the result is held at 0 and still sent with its
    // minus sign, as "-0".
    const Case cases[] = {{"10", false, "-20"}, {"10", true, "-10"}, {"40", false, "-0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.PlayerDef + (c.DiamondSkeleton ? " with the perk" : ""));
        Context.PlayerDef = c.PlayerDef;
        Context.DiamondSkeleton = c.DiamondSkeleton;
        Context.DiamondSkeletonValue = -50;
        Context.HealthChanges.clear();
        Context.PlayerDebuffs.clear();
        Log.clear();
        CardMonster& monster = MakeMonster(2);
        monster.NextTurnController()->SetNextTurnTypeOverride(MonsterNextTurnType::Attack);
        EndPlayerTurn();
        RunFor(1.5);
        ASSERT_EQ(Context.HealthChanges.size(), 1u);
        EXPECT_EQ(Context.HealthChanges[0], c.Health);
        // Even an attack that deals nothing brings the abilities, the sound and the animation.
        EXPECT_FALSE(Context.PlayerDebuffs.empty());
        EXPECT_TRUE(Logged("sound HitMace"));
        ASSERT_FALSE(Effects.Numbers.empty());
        EXPECT_NEAR(Effects.Numbers.back().Position.Y, Effects.PlayerIcon.Y, 1e-3f);
        EXPECT_EQ(Log.back(), "signal MonsterTurnEnded");
        // The numbers and the monster must go before the next pass: an old monster would answer
        // the next EndPlayerTurn too, and HealthChanges would hold two entries.
        Effects.Numbers.clear();
        Scene.Destroy(monster.Object());
        Frame();
    }
}

TEST_F(MonsterTurnTest, TheInfoButtonExplainsTheAnnouncedMove)
{
    CardMonster& monster = MakeMonster(1);
    MonsterNextTurnController& turns = *monster.NextTurnController();
    turns.SetNextTurnTypeOverride(MonsterNextTurnType::Pause);
    turns.OnInfoButtonClick();
    ASSERT_EQ(Ui.Windows.size(), 1u);
    EXPECT_EQ(Ui.Windows[0].Type, WindowType::InfoPopup);
    const auto* args = dynamic_cast<const UI::InfoPopupArgs*>(Ui.Windows[0].Args.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->DescriptionText, Texts.GetText("monster_next_turn_type_pause_desc"));
    EXPECT_EQ(args->TitleText, Texts.GetText("monster_next_turn_type_pause_title"));
    // Without this the comparisons above would also pass if the text were missing and both sides
    // came out empty.
    EXPECT_FALSE(args->DescriptionText.empty());
}

TEST_F(MonsterTurnTest, APlayerTurnEndAfterTheMonsterDiedPerformsNoMove)
{
    CardMonster& monster = MakeMonster(1);
    monster.NextTurnController()->SetNextTurnTypeOverride(MonsterNextTurnType::Attack);
    // The end-turn discard's attack run kills the monster before the turn end arrives.
    monster.ApplyFixedHpChange("100");
    EndPlayerTurn();
    RunFor(2);
    // Neither an attack nor a turn end may come from a dead monster.
    EXPECT_TRUE(Context.HealthChanges.empty());
    EXPECT_EQ(TurnEnds, 0);
}

TEST_F(MonsterTurnTest, AMonsterSetUpTwiceHoldsOneListenerOfEachKind)
{
    Context.PlayerAtk = "5";
    CardMonster& monster = MakeMonster(4);
    // The second setup comes without a reset. The checks below each count one reaction, so a
    // doubled listener would show.
    Loop.Run(monster.Initialize(4, &Zone));
    monster.NextTurnController()->SetNextTurnTypeOverride(MonsterNextTurnType::Pause);
    EndPlayerTurn();
    RunFor(2);
    EXPECT_EQ(TurnEnds, 1);
    AddDebuff(monster, DebuffType::MonsterTakeDamage, "5", 3);
    EXPECT_EQ(HpText(monster), "95/100");
    // The debuff took 5 when it was added. One turn end takes 5 more; heard twice it would leave
    // 85.
    EndMonsterTurn();
    EXPECT_EQ(HpText(monster), "90/100");
    monster.NextTurnController()->OnInfoButtonClick();
    Ui.Windows.clear();
    // Invoke runs every handler on the button, so two handlers would open two windows. The direct
    // call before it shows no such thing, which is why its window is cleared away.
    monster.NextTurnController()->GetView().InfoButton->OnClick.Invoke();
    EXPECT_EQ(Ui.Windows.size(), 1u);
}

} // namespace
} // namespace MonstersTests
