/*
 * Checks that the UI tween shortcuts reach their end values, stop with their object or by target,
 * and keep a shake in bounds. The tests start tweens on one box and move time by hand with Step,
 * so results depend on counted frames and not on real time.
 */
#include "UiTestSupport.h"

#include "engine/core/GameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

struct UiTweensFixture : ::testing::Test
{
    // Each scope follows the object it takes and the scene comes last, so teardown removes the
    // scene first.
    GameClock clock;
    GameClock::Scope clockScope{clock};
    TweenManager tweens;
    TweenManager::Scope tweenScope{tweens};
    UiScene ui;
    GameObject& box = UiScene::Box(ui.Root, "box", {0, 0, 100, 100});

    void Step(int frames, double dt = 0.25)
    {
        for (int i = 0; i < frames; ++i)
        {
            clock.Advance(0);
            tweens.Update(dt, dt);
        }
    }
};

} // namespace

TEST_F(UiTweensFixture, ShortcutsReachTheirEndValues)
{
    auto& group = box.AddComponent<CanvasGroup>();
    auto& image = box.AddComponent<Image>();
    RectTransform& t = box.Transform();
    UiTweens::DoFade(group, 0, 1).SetEase(Ease::Linear);
    UiTweens::DoFade(image, 0.5f, 1);
    UiTweens::DoAnchorPos(t, {300, 400}, 1);
    UiTweens::DoScale(t, 2, 1);
    UiTweens::DoRotate(t, 90, 1);
    Step(2);
    // Two steps of 0.25 s are half of the 1 s tween, and the linear ease makes that half the fade.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
    EXPECT_EQ(t.AnchoredPosition(), (Vec2{300, 400}));
    EXPECT_EQ(t.LocalScale(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(t.Rotation(), 90);
}

TEST_F(UiTweensFixture, TweenDiesWithItsObjectAndCanBeKilledByTarget)
{
    auto fade = UiTweens::DoFade(box.AddComponent<CanvasGroup>(), 0, 1);
    auto move = UiTweens::DoAnchorPosX(box.Transform(), 500, 1);
    Step(1);
    EXPECT_EQ(tweens.KillTarget(&box.Transform()), 1u);
    EXPECT_FALSE(move.IsActive());
    ui.Scene.Destroy(box);
    ui.Scene.ProcessDestroyed();
    // Only 0.75 s have passed after this, less than the 1 s fade, so the fade can be inactive only
    // because its object is gone.
    Step(2);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweensFixture, ShakeStaysWithinStrengthAndEndsWhereItStarted)
{
    RectTransform& t = box.Transform();
    UiTweens::DoShakeAnchorPos(t, 1, {20, 10}, 10, 7);
    bool moved = false;
    // 24 frames of 0.05 s make 1.2 s, so the last ones run past the 1 s shake.
    for (int i = 0; i < 24; ++i)
    {
        Step(1, 1.0 / 20);
        Vec2 p = t.AnchoredPosition();
        EXPECT_LE(std::fabs(p.X), 20.0f);
        EXPECT_LE(std::fabs(p.Y), 10.0f);
        moved = moved || p.X != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t.AnchoredPosition(), (Vec2{0, 0}));
}
