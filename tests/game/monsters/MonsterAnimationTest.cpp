#include "MonstersTestSupport.h"

namespace MonstersTests
{
namespace
{

using MonsterAnimationTest = MonstersFixture;

TEST_F(MonsterAnimationTest, ASecondQuickHitStartsFromTheRestingScale)
{
    CardMonster& monster = MakeMonster(4);
    CardMonsterAnimationController& animation = *monster.MonsterAnimation();
    Frame();
    const float resting = animation.CardInitialScale().X;
    monster.ApplyHpChange("1", EffectType::None, {0, 0}, 0);
    Loop.Frames(3);
    EXPECT_LT(animation.CardRoot->LocalScale().X, resting);
    monster.ApplyHpChange("1", EffectType::None, {0, 0}, 0);
    // The first squeeze jumped to its end: the second begins at rest.
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, resting, 1e-4f);
    Frame();
    EXPECT_LT(animation.CardRoot->LocalScale().X, resting);
    RunFor(1);
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, resting, 1e-4f);
}

// The table grows its monster in to the table's card scale: the squeezes and swells come back to that scale,
// whatever the card's scale was when it started (an early frame of the growth, nearly 0, in the game).
TEST_F(MonsterAnimationTest, AMonsterGrownInRestsAtTheScaleItGrewTo)
{
    CardMonster& monster = MakeMonster(4);
    CardMonsterAnimationController& animation = *monster.MonsterAnimation();
    animation.CardRoot->SetLocalScale(0.05f);
    Start(animation.AnimationIn({1.3f, 1.3f}, Cards::CardAnimationType::Scale));
    RunFor(2.5);
    for (auto squeeze : {&CardMonsterAnimationController::PlayDefenceAnimation,
                         &CardMonsterAnimationController::PlayBuffAnimation})
    {
        Start((animation.*squeeze)());
        RunFor(1);
        EXPECT_NEAR(animation.CardRoot->LocalScale().X, 1.3f, 1e-3f);
    }
    monster.ApplyHpChange("1", EffectType::None, {0, 0}, 0);
    RunFor(1);
    EXPECT_NEAR(animation.CardRoot->LocalScale().X, 1.3f, 1e-3f);
}

TEST_F(MonsterAnimationTest, ACounterRunsThePlainNumbersAndEndsOnTheValue)
{
    CardMonster& monster = MakeMonster(1);
    CardMonsterAnimationController& animation = *monster.MonsterAnimation();
    Engine::Text& text = *monster.GetMonsterWidgets().AtkText;
    std::vector<std::string> seen;
    Engine::Tween counter = animation.PlayStatChangeAnim(&text, "900", "1.2K");
    while (counter.IsActive())
    {
        Frame();
        seen.push_back(text.GetText());
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "1.2K");
    // Between the ends the counter runs down from 900 to 1.2, with no suffix.
    const std::string& middle = seen[seen.size() / 2];
    EXPECT_EQ(middle.find('K'), std::string::npos) << middle;
    const double value = std::stod(middle);
    EXPECT_LT(value, 900);
    EXPECT_GT(value, 1.2);
}

} // namespace
} // namespace MonstersTests
