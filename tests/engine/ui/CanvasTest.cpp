/*
 * These tests build small canvas scenes and check what comes out the far end: scale and
 * coordinates, the draw list, the topmost raycast hit and the list of root canvases. Tests that
 * set no screen size run at scale 1, so points and boxes share the same units. Draw order and hit
 * order are two views of one rule, later siblings on top, which groups, masks, nested canvases and
 * holes then modify. Several tests change one scene step by step, so their checks depend on the
 * order they run in.
 */
#include "UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// Relies on Raycast putting the topmost hit first. No hit gives an empty string, so a miss can be
// compared like a name.
std::string TopAt(const UiScene& ui, Vec2 p)
{
    std::vector<RaycastResult> hits;
    ui.Canvas.Raycast(p, hits);
    return hits.empty() ? "" : hits.front().Object->Name();
}

} // namespace

TEST(Canvas, ScalesTheReferenceAreaToTheWindow)
{
    // Scale is window over the 1080 x 1920 reference. Letterbox takes the smaller ratio: for 1080
    // x 960 that is min(1, 0.5) = 0.5, so the area is 540 px wide and (1080 - 540) / 2 = 270 px
    // remain on each side. The match modes fix one axis and let the other grow: 1200 / 0.5 = 2400.
    struct Case
    {
        CanvasScaleMode Mode;
        Vec2 Window;
        float Scale;
        Vec2 CanvasSize;
        Vec2 TopLeftOnScreen;
    } cases[] = {
        {CanvasScaleMode::Letterbox, {540, 960}, 0.5f, {1080, 1920}, {0, 0}},
        {CanvasScaleMode::Letterbox, {1080, 960}, 0.5f, {1080, 1920}, {270, 0}}, // bars left and right
        {CanvasScaleMode::MatchWidth, {540, 1200}, 0.5f, {1080, 2400}, {0, 0}},
        {CanvasScaleMode::MatchHeight, {1200, 960}, 0.5f, {2400, 1920}, {0, 0}},
    };
    for (const auto& c : cases)
    {
        UiScene ui;
        ui.Canvas.SetScaleMode(c.Mode);
        ui.Canvas.SetScreenSize(c.Window);
        EXPECT_FLOAT_EQ(ui.Canvas.ScaleFactor(), c.Scale);
        EXPECT_EQ(ui.Canvas.CanvasSize(), c.CanvasSize);
        EXPECT_EQ(ui.Canvas.CanvasToScreen({0, 0}), c.TopLeftOnScreen);
        // The round trip must undo both scale and bar offset: with bars, x 100 goes to 100 * 0.5 +
        // 270 = 320 and back to (320 - 270) / 0.5 = 100. The tolerance allows for float rounding.
        Vec2 back = ui.Canvas.ScreenToCanvas(ui.Canvas.CanvasToScreen({100, 200}));
        EXPECT_NEAR(back.X, 100, 1e-3);
        EXPECT_NEAR(back.Y, 200, 1e-3);
    }
    // A new scene, so the expected 1 is its starting scale and not the 0.5 of the cases above. A
    // zero size must not become a zero scale, which ScreenToCanvas could not divide by.
    UiScene ui;
    ui.Canvas.SetScreenSize({0, 0});
    EXPECT_FLOAT_EQ(ui.Canvas.ScaleFactor(), 1) << "a minimised window keeps the last size";
}

// At half scale the inner image spans 150 to 350 in canvas units, but its masked parent spans only
// 100 to 200, which is 50 to 100 on screen. Hence the clip of 50 x 50 at (50, 50). The inactive
// image must add neither a command nor vertices.
TEST(Canvas, DrawsInSiblingOrderWithGroupAlphaAndClip)
{
    UiScene ui;
    ui.Canvas.SetScreenSize({540, 960});
    auto& back = UiScene::ImageBox(ui.Root, "back", {0, 0, 200, 200});
    back.SetColor({1, 0, 0, 1});
    GameObject& panel = UiScene::Box(ui.Root, "panel", {100, 100, 100, 100});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<RectMask>();
    auto& inner = UiScene::ImageBox(panel, "inner", {50, 50, 200, 200});
    inner.SetAlpha(0.5f);
    UiScene::ImageBox(ui.Root, "hidden", {0, 0, 10, 10}).Object().SetActive(false);

    DrawList list;
    ui.Canvas.BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 2u) << "the clipped image starts its own batch";
    const DrawCommand& first = list.Commands()[0];
    ASSERT_EQ(first.Vertices.size(), 4u);
    // A quad's corners run top left, top right, bottom right, bottom left, so index 2 is the far
    // corner.
    EXPECT_EQ(first.Vertices[2].Position, (Vec2{100, 100})) << "200 reference px at half scale";
    EXPECT_EQ(first.Vertices[0].Tint, (Color{1, 0, 0, 1}));
    const DrawCommand& second = list.Commands()[1];
    EXPECT_TRUE(second.HasClip);
    EXPECT_EQ(second.Clip, (RectF{50, 50, 50, 50}));
    // Group alpha and the image's own alpha multiply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(second.Vertices[0].Tint.A, 0.25f);
}

TEST(Canvas, NestedCanvasWithOverrideSortingDrawsByOrder)
{
    UiScene ui;
    // Created before "later", so plain sibling order would put it underneath; only the overriding
    // sort order can lift it.
    GameObject& popup = UiScene::Box(ui.Root, "popup", {0, 0, 100, 100});
    auto& nested = popup.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    popup.AddComponent<Image>();
    UiScene::ImageBox(ui.Root, "later", {0, 0, 100, 100});
    EXPECT_EQ(TopAt(ui, {50, 50}), "popup") << "order 5 is above the later sibling";
    nested.SetSortingOrder(-1);
    EXPECT_EQ(TopAt(ui, {50, 50}), "later");
}

TEST(Canvas, RaycastSkipsWhatDoesNotBlock)
{
    UiScene ui;
    UiScene::ImageBox(ui.Root, "bottom", {0, 0, 500, 500});
    auto& middle = UiScene::ImageBox(ui.Root, "middle", {0, 0, 500, 500});
    GameObject& group = UiScene::Box(ui.Root, "group", {0, 0, 500, 500});
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    UiScene::ImageBox(group, "top", {0, 0, 500, 500});
    GameObject& masked = UiScene::Box(ui.Root, "mask", {0, 0, 100, 100});
    masked.AddComponent<RectMask>();
    UiScene::ImageBox(masked, "overflowing", {0, 0, 500, 500});

    // The steps share one scene and their changes pile up, so the order matters: the CanvasGroup
    // added to "top" in the fourth step is the one the fifth fetches, and the group stays
    // non-blocking from the third step on. At (200, 200) "overflowing" has the last rectangle in
    // sibling order, yet its 100 x 100 mask keeps it from being hit there.
    struct Step
    {
        const char* What;
        std::function<void()> Change;
        Vec2 Point;
        const char* Expected;
    } steps[] = {
        {"later siblings are on top", [] {}, {200, 200}, "top"},
        {"masked child hits only inside its mask", [] {}, {50, 50}, "overflowing"},
        {"group not blocking", [&] { canvasGroup.SetBlocksRaycasts(false); }, {200, 200}, "middle"},
        {"child group cannot undo a parent's",
         [&] { group.Find("top")->AddComponent<CanvasGroup>(); },
         {200, 200},
         "middle"},
        {"ignoring parent groups blocks again",
         [&] { group.Find("top")->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); },
         {200, 200},
         "top"},
        {"not a raycast target",
         [&]
         {
             // Both upper images are switched off together, since "middle" would otherwise take
             // the hit before "bottom".
             group.Find("top")->GetComponent<Image>()->SetRaycastTarget(false);
             middle.SetRaycastTarget(false);
         },
         {200, 200},
         "bottom"},
        {"outside everything", [] {}, {800, 800}, ""},
    };
    for (auto& s : steps)
    {
        s.Change();
        EXPECT_EQ(TopAt(ui, s.Point), s.Expected) << s.What;
    }
}

TEST(Canvas, HoleMaskFlagsDecideWhatPasses)
{
    UiScene ui;
    UiScene::ImageBox(ui.Root, "button", {0, 0, 1080, 1920});
    GameObject& target = UiScene::Box(ui.Root, "target", {100, 100, 200, 200});
    GameObject& dimObject = UiScene::Box(ui.Root, "dim", {0, 0, 1080, 1920});
    auto& dim = dimObject.AddComponent<HoleMask>();
    dim.AddHole(target, HoleMask::HoleShape::Ellipse);

    // The ellipse has its centre at (200, 200) and a radius of 100. The point (105, 105) is 95
    // away on both axes, and 0.95² + 0.95² = 1.805 is above 1, so it lies outside the ellipse
    // although inside the target's box. Without BlockOutside the dim lets hits through there too.
    struct Case
    {
        bool PassThrough, BlockOutside;
        const char* InHole;
        const char* InHoleCorner; // inside the box, outside the ellipse
        const char* Outside;
    } cases[] = {
        {true, true, "button", "dim", "dim"},
        {false, true, "dim", "dim", "dim"},
        {true, false, "button", "button", "button"},
    };
    for (const auto& c : cases)
    {
        dim.SetPassThroughHoles(c.PassThrough);
        dim.SetBlockOutside(c.BlockOutside);
        EXPECT_EQ(TopAt(ui, {200, 200}), c.InHole);
        EXPECT_EQ(TopAt(ui, {105, 105}), c.InHoleCorner);
        EXPECT_EQ(TopAt(ui, {900, 900}), c.Outside);
    }
    // The flags are set again because the last case left BlockOutside off, which would let the hit
    // through whether the hole was open or not.
    target.SetActive(false);
    dim.SetPassThroughHoles(true);
    dim.SetBlockOutside(true);
    EXPECT_EQ(TopAt(ui, {200, 200}), "dim") << "an inactive target closes its hole";
}

// The hole's edges cut the dim into three columns and three rows, and the middle cell is left out.
TEST(Canvas, HoleMaskDrawsTheDimAroundARectangularHole)
{
    UiScene ui;
    GameObject& target = UiScene::Box(ui.Root, "target", {100, 100, 200, 200});
    auto& dim = UiScene::Box(ui.Root, "dim", {0, 0, 1080, 1920}).AddComponent<HoleMask>();
    dim.AddHole(target);
    DrawList list;
    ui.Canvas.BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const auto& v = list.Commands()[0].Vertices;
    EXPECT_EQ(v.size(), 8u * 4u) << "3 x 3 cells minus the hole";
    // Width is taken from corners 0 and 1, height from corners 0 and 3. The sum catches cells that
    // overlap or leave gaps, which the vertex count alone would miss.
    float area = 0;
    for (size_t q = 0; q < v.size(); q += 4)
        area += (v[q + 1].Position.X - v[q].Position.X) * (v[q + 3].Position.Y - v[q].Position.Y);
    EXPECT_FLOAT_EQ(area, 1080.0f * 1920.0f - 200.0f * 200.0f);
}

// "late" is created first, so getting "early" in front shows the sort by order and not by
// creation. A canvas below a plain object still counts as a root. The nested one, with -10, would
// come first if it were wrongly included.
TEST(Canvas, RootCanvasesAreTheTopEnabledOnesOfActiveBranchesByOrder)
{
    Scene scene;
    GameObject& holder = scene.CreateObject("holder");
    Canvas& late = holder.CreateChild("late").AddComponent<Canvas>();
    late.SetSortingOrder(5);
    GameObject& hud = scene.CreateObject("hud");
    Canvas& early = hud.AddComponent<Canvas>();
    early.SetSortingOrder(-1);
    hud.CreateChild("nested").AddComponent<Canvas>().SetSortingOrder(-10); // under a canvas: not a root
    GameObject& off = scene.CreateObject("off");
    off.CreateChild("hidden").AddComponent<Canvas>();
    off.SetActive(false);
    GameObject& disabled = scene.CreateObject("disabled");
    disabled.AddComponent<Canvas>().SetEnabled(false);
    disabled.CreateChild("beneath").AddComponent<Canvas>(); // a disabled canvas still covers its branch

    EXPECT_EQ(Canvas::RootCanvases(scene), (std::vector<Canvas*>{&early, &late}));
    // Switching off the parent is enough to drop "late"; the canvas itself is not touched.
    holder.SetActive(false);
    EXPECT_EQ(Canvas::RootCanvases(scene), (std::vector<Canvas*>{&early}));
}
