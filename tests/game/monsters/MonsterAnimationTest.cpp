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
