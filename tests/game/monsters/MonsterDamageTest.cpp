/*
 * Hits monsters with plain, effect-carrying, fixed and percentage damage and checks the health
 * text, the bar and the floating numbers. Health changes within the call itself, while the
 * floating numbers of a plain hit appear over later frames, so some tests run time on before they
 * look at them. Monster 1 has defence 10 and monster 4 has none, and the expected amounts follow
 * from that.
 */
#include "MonstersTestSupport.h"

namespace MonstersTests
{
namespace
{

using MonsterDamageTest = MonstersFixture;

TEST_F(MonsterDamageTest, DamageGoesThroughDefenceAndShowsShieldThenHit)
{
    struct Case
    {
        std::string Damage;
        std::string HpText;
        float Slider;
        std::string Hit;
    };
    // Defence "10", health "100/100".
    const Case cases[] = {
        {"25", "85/100", 0.85f, "15"}, {"5", "100/100", 1.0f, "0"}, {"10", "100/100", 1.0f, "0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Damage);
        CardMonster& monster = MakeMonster(1);
        Effects.Numbers.clear();
        const Engine::Vec2 cardPosition = monster.MonsterAnimation()->CardWorldPosition();
        const double hitTime = Clock.Time();
        // Damage 25 less defence 10 takes 15, which leaves 85/100 and a slider of 0.85. Damage 5
        // and 10 do not get past the defence, so the hit is 0, never negative, but both numbers
        // are still shown.
        monster.ApplyHpChange(c.Damage, EffectType::None, {0, 0}, 0);
        EXPECT_EQ(HpText(monster), c.HpText);
        EXPECT_NEAR(Slider(monster), c.Slider, 1e-5f);
        RunFor(0.5);
        // The shield at (0.55, 0) and a quarter second later the hit at (-0.1, 0), in world units.
        ASSERT_EQ(Effects.Numbers.size(), 2u);
        EXPECT_TRUE(Effects.Numbers[0].IsShield);
        EXPECT_EQ(Effects.Numbers[0].Text, "10");
        EXPECT_NEAR(Effects.Numbers[0].Position.X, cardPosition.X + 0.55f * Values.WorldUnitScale, 1e-3f);
        EXPECT_NEAR(Effects.Numbers[0].Position.Y, cardPosition.Y, 1e-3f);
        EXPECT_NEAR(Effects.Numbers[0].Time, hitTime, Step);
        EXPECT_FALSE(Effects.Numbers[1].IsShield);
        EXPECT_EQ(Effects.Numbers[1].Text, c.Hit);
        EXPECT_NEAR(Effects.Numbers[1].Position.X, cardPosition.X - 0.1f * Values.WorldUnitScale, 1e-3f);
        // Numbers appear on frame boundaries, so the quarter second is checked with two steps of
        // slack.
        EXPECT_NEAR(Effects.Numbers[1].Time - Effects.Numbers[0].Time, 0.25, 2 * Step);
    }
}

TEST_F(MonsterDamageTest, AHitWithAnEffectShowsItAtOnceAndTheNumbersThere)
{
    CardMonster& monster = MakeMonster(4);
    monster.ApplyHpChange("30", EffectType::HitSword, {300, 200}, 0.2f);
    ASSERT_EQ(Effects.Effects.size(), 1u);
    EXPECT_EQ(Effects.Effects[0], EffectType::HitSword);
    ASSERT_EQ(Effects.Numbers.size(), 1u); // no defence: one number
    EXPECT_EQ(Effects.Numbers[0].Text, "30");
    // With an effect the numbers are placed from the position passed in, 300, and not from the
    // card. The hit keeps its usual offset of -0.1 world units.
    EXPECT_NEAR(Effects.Numbers[0].Position.X, 300 - 0.1f * Values.WorldUnitScale, 1e-3f);
    EXPECT_EQ(HpText(monster), "70/100");
}

TEST_F(MonsterDamageTest, FixedDamageIgnoresDefenceAndZeroPlaysNothing)
{
    CardMonster& monster = MakeMonster(1);
    monster.ApplyFixedHpChange("0");
    RunFor(0.5);
    EXPECT_TRUE(Effects.Numbers.empty());
    EXPECT_EQ(HpText(monster), "100/100");
    EXPECT_EQ(Deaths, 0);

    // Going through the defence of 10, this would leave 70; fixed damage leaves 60.
    monster.ApplyFixedHpChange("40");
    RunFor(0.5);
    ASSERT_EQ(Effects.Numbers.size(), 1u);
    EXPECT_EQ(Effects.Numbers[0].Text, "40");
    EXPECT_EQ(HpText(monster), "60/100");

    // Exactly the remaining 60: reaching 0 already counts as death, and the death is signalled
    // before the call returns.
    monster.ApplyFixedHpChange("60");
    EXPECT_EQ(HpText(monster), "0/100");
    EXPECT_FALSE(monster.IsAlive());
    EXPECT_EQ(Deaths, 1);
}

TEST_F(MonsterDamageTest, AHealByPercentStopsAtTheMaximum)
{
    CardMonster& monster = MakeMonster(1);
    monster.ApplyHpChange("50", EffectType::None, {0, 0}, 0);
    EXPECT_EQ(HpText(monster), "60/100");
    // Percentages are taken from the maximum: 60 + 25 = 85, where a quarter of the current 60
    // would give only 75.
    monster.ChangeHpByPercent(25, true);
    EXPECT_EQ(HpText(monster), "85/100");
    monster.ChangeHpByPercent(50, true);
    EXPECT_EQ(HpText(monster), "100/100");
    EXPECT_EQ(monster.GetMaxHp(), "100");
    EXPECT_FLOAT_EQ(Slider(monster), 1.0f);
    // The loss skips defence as well: 30 percent of 100 takes the full 30, not 20.
    monster.ChangeHpByPercent(30, false);
    EXPECT_EQ(HpText(monster), "70/100");
}

TEST_F(MonsterDamageTest, TheNumbersShowTheRowAsItStands)
{
    CardMonster& monster = MakeMonster(1);
    EXPECT_EQ(AtkText(monster), "30");
    EXPECT_EQ(DefText(monster), "10");
    EXPECT_EQ(HpText(monster), "100/100");
    EXPECT_TRUE(monster.IsInBattle());
}

} // namespace
} // namespace MonstersTests
