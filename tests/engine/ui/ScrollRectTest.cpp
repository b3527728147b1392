/*
 * A 400 x 300 view scrolls content of 1000 x 900, which leaves 600 units of travel on both axes.
 * The tests move the content by normalised position, by drag events made by hand and by a
 * scrollbar, and then read its anchored position. Only the elastic spring needs time to pass, so
 * that is the one place where the scene is updated.
 */
#include "UiTestSupport.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

struct ScrollFixture : ::testing::Test
{
    UiScene ui;
    GameObject& view = UiScene::Box(ui.Root, "view", {100, 100, 400, 300});
    GameObject& content = UiScene::Box(view, "content", {0, 0, 1000, 900});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();

    // The members above are built in declaration order: the view must exist before its content and
    // its ScrollRect, and the content is handed over here.
    ScrollFixture()
    {
        view.AddComponent<RectMask>();
        view.AddComponent<Image>();
        scroll.SetContent(&content.Transform());
    }
    Vec2 ContentTopLeft() const { return content.Transform().AnchoredPosition(); }
};

} // namespace

TEST_F(ScrollFixture, NormalisedPositionReadsAndMovesTheContent)
{
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1) << "top shown";

    // Scrolling right or down moves the content to negative positions. Horizontally x = -600 * h;
    // vertically 1 is the top, so y = -600 * (1 - v). The value 0.5 gives -300 on both axes.
    struct Case
    {
        Vec2 Normalised;
        Vec2 ContentAt;
    } cases[] = {
        {{1, 0}, {-600, -600}},
        {{0.5f, 0.5f}, {-300, -300}},
        {{0, 1}, {0, 0}},
        {{2, -1}, {-600, -600}}, // clamped to 0..1
    };
    for (const auto& c : cases)
    {
        scroll.SetNormalizedPosition(c.Normalised);
        EXPECT_EQ(ContentTopLeft(), c.ContentAt);
    }
    // The listener is added after the cases, so it sees just the one move from 1 to 0.25 and must
    // be called once.
    std::vector<Vec2> seen;
    scroll.OnValueChanged.AddListener([&](Vec2 v) { seen.push_back(v); });
    scroll.SetHorizontalNormalizedPosition(0.25f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].X, 0.25f);
}

TEST_F(ScrollFixture, ClampedKeepsTheContentInsideAndElasticSpringsBack)
{
    scroll.SetVertical(false);
    PointerEventData data;
    data.Position = {300, 200};
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    scroll.OnBeginDrag(data);
    data.Position = {500, 200}; // pulls right, past the left edge
    scroll.OnDrag(data);
    EXPECT_EQ(ContentTopLeft(), (Vec2{0, 0}));
    // The drag is measured from where it began: 100 - 300 = -200. Counting from the previous,
    // clamped position would give -400.
    data.Position = {100, 200};
    scroll.OnDrag(data);
    EXPECT_EQ(ContentTopLeft(), (Vec2{-200, 0}));
    scroll.OnEndDrag(data);

    scroll.SetMovement(ScrollRect::MovementType::Elastic);
    // Inertia is off so that the speed of the drag cannot carry the content on after release; only
    // the spring moves it.
    scroll.SetInertia(false);
    // The clamped half left the content at -200, so it goes back to the left edge before the pull.
    scroll.SetHorizontalNormalizedPosition(0);
    data.Position = {300, 200};
    scroll.OnBeginDrag(data);
    data.Position = {400, 200};
    scroll.OnDrag(data);
    float pulled = ContentTopLeft().X;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 100) << "past the edge it follows the finger less";
    scroll.OnEndDrag(data);
    // One second in 60 frames. The check after it has practically no tolerance around zero, so the
    // spring must settle on the edge and not merely come close.
    for (int i = 0; i < 60; ++i)
        ui.Scene.Update(1.0f / 60);
    EXPECT_FLOAT_EQ(ContentTopLeft().X, 0);
}

TEST_F(ScrollFixture, ScrollbarFollowsAndDrives)
{
    GameObject& barObject = UiScene::Box(ui.Root, "bar", {100, 400, 400, 20});
    GameObject& handle = UiScene::Box(barObject, "handle", {0, 0, 0, 0});
    auto& bar = barObject.AddComponent<Scrollbar>();
    bar.SetHandleRect(&handle.Transform());
    scroll.SetHorizontalScrollbar(&bar);
    // The view shows 400 of 1000 units. The handle therefore covers 160 of the bar's 400 and has
    // 240 left to travel, which is where it ends at value 1.
    EXPECT_FLOAT_EQ(bar.Size(), 0.4f);
    scroll.SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FLOAT_EQ(handle.Transform().WorldBounds().X, 100 + 240);
    // The opposite direction: half of the 600 units of travel, set through the bar.
    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(ContentTopLeft().X, -300);
}
