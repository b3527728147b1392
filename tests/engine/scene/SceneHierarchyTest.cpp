/*
 * Checks how scene objects are ordered among siblings, how anchors, pivot, offsets, rotation and
 * scale combine into world rectangles, and what changing a parent does to them. Each test builds a
 * small scene of its own, changes it through the object or its transform, and compares the result
 * with numbers worked out by hand. Screen coordinates grow to the right and downwards throughout.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// The tolerance absorbs rounding from rotations and matrix inverses, where exact comparison would
// fail.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

std::vector<std::string> Names(const GameObject& parent)
{
    std::vector<std::string> names;
    for (auto& c : parent.Children())
        names.push_back(c->Name());
    return names;
}

} // namespace

TEST(SceneHierarchy, SiblingOperations)
{
    Scene scene;
    GameObject& p = scene.CreateObject("p");
    for (const char* n : {"a", "b", "c", "d"})
        p.CreateChild(n);
    p.Find("a")->SetAsLastSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "c", "d", "a"}));
    // The index counts positions after the move: a leaves the end and lands at 1, pushing c and d
    // back.
    p.Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "a", "c", "d"}));
    p.Find("d")->SetAsFirstSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"d", "b", "a", "c"}));
    // An index past the end is clamped to the last place, 3 for four children.
    p.Find("c")->SetSiblingIndex(99);
    EXPECT_EQ(p.Find("c")->GetSiblingIndex(), 3);
}

TEST(SceneHierarchy, AnchorsPivotAndSizeGiveTheRectangle)
{
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.Transform().SetPivot({0, 0});
    parent.Transform().SetAnchors({0, 0}, {0, 0});
    parent.Transform().SetSizeDelta({400, 200});
    GameObject& child = parent.CreateChild("child");
    RectTransform& t = child.Transform();

    t.SetAnchors({0, 0}, {1, 1}); // stretched with 10 px margins
    t.SetOffsetMin({10, 10});
    t.SetOffsetMax({-10, -10});
    // The anchors span the parent's 400 x 200, so the edges are 10 and 400 - 10 = 390 across, 10
    // and 190 down.
    EXPECT_EQ(t.WorldBounds(), (RectF{10, 10, 380, 180}));

    t.SetAnchors({1, 0}, {1, 0}); // pinned to the top-right corner
    t.SetPivot({1, 0});
    t.SetSizeDelta({50, 20});
    t.SetAnchoredPosition({-5, 5});
    // Anchor and pivot are both top-right, so the right edge is 400 - 5 = 395 and the left edge
    // 395 - 50 = 345.
    EXPECT_EQ(t.WorldBounds(), (RectF{345, 5, 50, 20}));
    EXPECT_TRUE(t.Contains({346, 6}));
    EXPECT_FALSE(t.Contains({344, 6}));
}

TEST(SceneHierarchy, RotationIsClockwiseOnScreenAndHitTestFollowsIt)
{
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    RectTransform& t = o.Transform();
    t.SetSizeDelta({100, 20});
    t.SetAnchoredPosition({500, 500});
    t.SetRotation(90);
    Vec2 c[4];
    t.GetWorldCorners(c);
    // Unrotated, this corner lies at (-50, -10) from the centre. A clockwise quarter turn maps (x,
    // y) to (-y, x), giving (10, -50).
    ExpectNear(c[0], {510, 450}); // top-left swings to the top-right
    EXPECT_TRUE(t.Contains({500, 540}));
    EXPECT_FALSE(t.Contains({540, 500}));
    Vec2 local;
    ASSERT_TRUE(t.ScreenPointToLocalPoint({500, 540}, local));
    ExpectNear(local, {40, 0});
}

TEST(SceneHierarchy, ReparentKeepingWorldPosition)
{
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.Transform().SetAnchoredPosition({100, 100});
    a.Transform().SetLocalScale(2);
    GameObject& b = scene.CreateObject("b");
    b.Transform().SetAnchoredPosition({300, 50});
    b.Transform().SetRotation(30);
    GameObject& card = a.CreateChild("card");
    card.Transform().SetAnchoredPosition({10, 20});
    Vec2 before = card.Transform().WorldPosition();
    // The parent's scale applies to the child's offset: 100 + 2 * 10 and 100 + 2 * 20.
    ExpectNear(before, {120, 140});
    Vec2 cornersBefore[4];
    card.Transform().GetWorldCorners(cornersBefore);

    // The parents differ in position, scale and rotation, so the card's local values must change
    // for its corners to stay put.
    card.SetParent(&b, true);
    EXPECT_EQ(card.Parent(), &b);
    EXPECT_EQ(b.ChildCount(), 1u);
    EXPECT_EQ(a.ChildCount(), 0u);
    Vec2 cornersAfter[4];
    card.Transform().GetWorldCorners(cornersAfter);
    for (int i = 0; i < 4; ++i)
        ExpectNear(cornersAfter[i], cornersBefore[i]);

    // Without a parent the anchored position is itself the world position, and the object joins
    // the end of the roots.
    card.SetParent(nullptr, false);
    ExpectNear(card.Transform().WorldPosition(), card.Transform().AnchoredPosition());
    EXPECT_EQ(scene.Roots().back().get(), &card);
}

TEST(SceneHierarchy, ReparentUpdatesActiveStateAndRefusesCycles)
{
    Scene scene;
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& o = scene.CreateObject("o");
    GameObject& child = o.CreateChild("child");
    o.SetParent(&hidden);
    // The inactive state has to reach the grandchild, not just the object that moved.
    EXPECT_FALSE(child.ActiveInHierarchy());

    LogCapture capture;
    // child is below o, so this would make o its own ancestor; the call logs an error and leaves
    // the parent as it was.
    o.SetParent(&child);
    EXPECT_EQ(o.Parent(), &hidden);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cycle"));
}
