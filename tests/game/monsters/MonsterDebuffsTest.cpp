/*
 * Puts debuffs and self-buffs on monsters and checks their effect on attack, defence and health,
 * how long they last and which icons show. The controller on each card holds the active debuffs:
 * stat kinds are worked out when attack or defence is asked for, while damage kinds strike once on
 * being added and again at monster turn ends. Turn ends are fired by hand through EndMonsterTurn,
 * so lifetimes are counted in calls and not in time. The last test covers the abilities a monster
 * puts on the hero when it attacks.
 */
#include "MonstersTestSupport.h"

#include "game/battle/monsters/MonsterAbilityController.h"
#include "game/battle/monsters/MonsterCardDebuffItem.h"

namespace MonstersTests
{
namespace
{

using MonsterDebuffsTest = MonstersFixture;

int ShownIcons(const CardMonster& monster)
{
    int shown = 0;
    for (const auto* item : monster.DebuffController()->DebuffItems())
        shown += item->IsShown() ? 1 : 0;
    return shown;
}

TEST_F(MonsterDebuffsTest, StatDebuffsLowerAndRaiseFromTheValue)
{
    CardMonster& monster = MakeMonster(1);
    MonsterDebuffController& debuffs = *monster.DebuffController();
    AddDebuff(monster, DebuffType::MonsterAtkDecrease, "20", 3);
    // Values are percentages: 100 less 20 percent is 80. The buff below then raises the lowered
    // value, 80 x 1.25 = 100, where adding 25 percent of the original would give 105.
    EXPECT_EQ(debuffs.HandleMonsterAtk("100"), "80");
    AddDebuff(monster, DebuffType::MonsterBuff, "25", 3);
    EXPECT_EQ(debuffs.HandleMonsterAtk("100"), "100");

    AddDebuff(monster, DebuffType::MonsterDefDecrease, "50", 3);
    AddDebuff(monster, DebuffType::MonsterDefence, "50", 3);
    EXPECT_EQ(debuffs.GetDefWithDecreaseDebuffs("100"), "50");
    // Defence works the same way: 100 is halved to 50, then raised by half of that to 75.
    EXPECT_EQ(debuffs.HandleMonsterDef("100"), "75");
    // A value that does not read as a number is passed over.
    AddDebuff(monster, DebuffType::MonsterAtkDecrease, "lots", 1);
    EXPECT_EQ(debuffs.GetAtkWithDecreaseDebuffs("100"), "80");
    // Five debuffs were added but they are of four kinds, and four icons show.
    EXPECT_EQ(ShownIcons(monster), 4);
    // The defence badge counts to the value after the debuffs, 7.5, shown whole as plain numbers are.
    RunFor(1);
    // The monster's own 10 is halved to 5 and raised by half to 7.5.
    EXPECT_EQ(DefText(monster), "8");
}

TEST_F(MonsterDebuffsTest, PoisonHitsAtOnceAndAtTheNextTwoTurnEnds)
{
    Context.PlayerAtk = "5";
    CardMonster& monster = MakeMonster(4); // no defence
    // The damage is 5 x 1.0 = 5. The hit on adding uses the first of the three turns, so two turn
    // ends bring 90 and 85, and a third changes nothing.
    AddModifiedDebuff(monster, DebuffType::MonsterPoisoned, 1.0f, 3);
    EXPECT_EQ(HpText(monster), "95/100");
    EXPECT_EQ(ShownIcons(monster), 1);
    EXPECT_EQ(monster.DebuffController()->GetAllDebuffs().front()->CurDebuffTurnsLeft(), 2);
    EndMonsterTurn();
    EXPECT_EQ(HpText(monster), "90/100");
    EndMonsterTurn();
    EXPECT_EQ(HpText(monster), "85/100");
    EXPECT_FALSE(monster.DebuffController()->HasDebuffs());
    EndMonsterTurn();
    EXPECT_EQ(HpText(monster), "85/100");
    // The icons are counted only after a second has passed, not in the same moment as the debuff
    // runs out.
    RunFor(1);
    EXPECT_EQ(ShownIcons(monster), 0);
}

TEST_F(MonsterDebuffsTest, ADamageDebuffOfOneTurnHitsOnceAndNeverShowsItsIcon)
{
    CardMonster& monster = MakeMonster(4);
    // The hit on adding uses up the only turn, so the debuff is gone before the call returns and
    // no icon is switched on.
    AddDebuff(monster, DebuffType::MonsterTakeDamage, "7", 1);
    EXPECT_EQ(HpText(monster), "93/100");
    EXPECT_FALSE(monster.DebuffController()->HasDebuffs());
    for (const auto* item : monster.DebuffController()->DebuffItems())
        EXPECT_FALSE(item->Object().ActiveSelf());
    EndMonsterTurn();
    EXPECT_EQ(HpText(monster), "93/100");
}

TEST_F(MonsterDebuffsTest, ASecondPoisonAddsItsTurnsAndHitsWithTheFirstOnesDamage)
{
    Context.PlayerAtk = "5";
    CardMonster& monster = MakeMonster(4);
    AddModifiedDebuff(monster, DebuffType::MonsterPoisoned, 1.0f, 3);
    // On its own the second poison would deal 50 x 2 = 100 and kill. Joined to the first it hits
    // for that one's 5, which takes 95 to 90. The turns add up: 2 left plus 3 new, less the one
    // just used, makes 4.
    Context.PlayerAtk = "50";
    AddModifiedDebuff(monster, DebuffType::MonsterPoisoned, 2.0f, 3);
    EXPECT_EQ(HpText(monster), "90/100");
    ASSERT_EQ(monster.DebuffController()->GetAllDebuffs().size(), 1u);
    EXPECT_EQ(monster.DebuffController()->GetAllDebuffs().front()->CurDebuffTurnsLeft(), 4);
    EXPECT_EQ(ShownIcons(monster), 1);
    for (const auto* item : monster.DebuffController()->DebuffItems())
        if (item->IsShown())
        {
            EXPECT_EQ(item->ShownTurns(), 4);
        }
}

TEST_F(MonsterDebuffsTest, DamageOverTimeGoesThroughDefenceAndMayDealNothing)
{
    Context.PlayerAtk = "5";
    CardMonster& monster = MakeMonster(1); // defence 10
    // Burning deals 5 x 1.0 = 5, less than the defence of 10, so health stays full while the
    // shield and a hit of 0 are still shown.
    AddModifiedDebuff(monster, DebuffType::MonsterBurning, 1.0f, 2);
    EXPECT_EQ(HpText(monster), "100/100");
    RunFor(0.5);
    ASSERT_EQ(Effects.Numbers.size(), 2u);
    EXPECT_EQ(Effects.Numbers[0].Text, "10");
    EXPECT_EQ(Effects.Numbers[1].Text, "0");
}

TEST_F(MonsterDebuffsTest, ARecordOutsideTheMonsterKindsMakesNothing)
{
    CardMonster& monster = MakeMonster(1);
    auto data = std::make_shared<CardDebuffData>(DebuffType::Bleeding, "3", 2, 1.0f, 100.0f);
    EXPECT_EQ(monster.DebuffController()->HandleDebuffData(monster, data), nullptr);
    // A burning record without its modifier is left out rather than guessed.
    auto plain = std::make_shared<CardDebuffData>(DebuffType::MonsterBurning, "3", 2, 1.0f, 100.0f);
    EXPECT_EQ(monster.DebuffController()->HandleDebuffData(monster, plain), nullptr);
    // Adding null must be harmless, because HandleDebuffData returns null for records it turns
    // down.
    monster.DebuffController()->AddDebuff(nullptr);
    EXPECT_FALSE(monster.DebuffController()->HasDebuffs());
}

TEST_F(MonsterDebuffsTest, ASelfBuffOfThreeTurnsSkipsTheTurnEndOfItsOwnMove)
{
    // Equal ends of the range fix the rolled duration at 3.
    Values.TurnsRangeMin = Values.TurnsRangeMax = 3;
    CardMonster& monster = MakeMonster(1);
    monster.NextTurnController()->SetNextTurnTypeOverride(MonsterNextTurnType::Defence);
    EndPlayerTurn();
    RunFor(1);
    ASSERT_EQ(TurnEnds, 1);
    ASSERT_EQ(monster.DebuffController()->GetAllDebuffs().size(), 1u);
    // This reference is good only while the debuff is active, so it is read before the turn ends
    // below, the third of which removes it.
    const MonsterDebuff& guard = *monster.DebuffController()->GetAllDebuffs().front();
    EXPECT_EQ(guard.DebuffType(), DebuffType::MonsterDefence);
    // The monster's own move has already ended a turn, yet all three are left: the buff does not
    // pay for the turn in which it was cast.
    EXPECT_EQ(guard.CurDebuffTurnsLeft(), 3);
    const float percent = std::stof(guard.DebuffData().debuff_value);
    EXPECT_GE(percent, Values.DefencePercentRangeMin);
    EXPECT_LE(percent, Values.DefencePercentRangeMax);
    // One decimal at most.
    EXPECT_NEAR(percent * 10, std::round(percent * 10), 1e-3);
    EXPECT_NE(monster.DebuffController()->HandleMonsterDef("10"), "10");
    EndMonsterTurn();
    EndMonsterTurn();
    EXPECT_TRUE(monster.DebuffController()->HasDebuffs());
    EndMonsterTurn();
    EXPECT_FALSE(monster.DebuffController()->HasDebuffs());
    EXPECT_EQ(monster.DebuffController()->HandleMonsterDef("10"), "10");
}

TEST_F(MonsterDebuffsTest, AbilitiesApplyByTheirChanceAndOutliveAReset)
{
    CardMonster& monster = MakeMonster(2);
    MonsterAbilityController& abilities = *monster.AbilityController();
    int always = 0;
    int never = 0;
    // A multiple of 101, so that a 1 in 101 chance is expected 20 times. Never seeing it is then
    // next to impossible, and the limit of 60 is three times the expected count.
    constexpr int Attacks = 2020;
    for (int i = 0; i < Attacks; ++i)
    {
        // Emptied before each attack, so that a debuff is counted once and not again on later
        // passes.
        Context.PlayerDebuffs.clear();
        abilities.OnMonsterAttack();
        for (const auto& debuff : Context.PlayerDebuffs)
            (debuff.debuff_type == DebuffType::Bleeding ? always : never)++;
    }
    EXPECT_EQ(always, Attacks);
    // Chance 0 applies only on a roll of 0: about one attack in 101.
    EXPECT_GT(never, 0);
    EXPECT_LT(never, 60);

    monster.ResetToDefault(true);
    // The reset drops the abilities, and the next setup has to fill the same controller again.
    EXPECT_FALSE(abilities.HasAbilities());
    Loop.Run(monster.Initialize(2, &Zone));
    EXPECT_TRUE(monster.AbilityController()->HasAbilities());
    EXPECT_EQ(monster.AbilityController(), &abilities); // one controller per card object
}

} // namespace
} // namespace MonstersTests
