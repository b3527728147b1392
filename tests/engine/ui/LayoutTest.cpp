/*
 * Each test adds a layout group to one 400 x 100 box, gives it children with known preferred
 * sizes, forces a rebuild and compares the resulting rectangles. Changing a group's settings is
 * followed by Rebuild before the rectangles are read, because the tests drive layout by hand and
 * run no frames. The numbers are exact and follow from padding, spacing and the sharing of free
 * space.
 */
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// Children's rectangles relative to the group's top-left.
std::vector<RectF> ChildRects(GameObject& group)
{
    // Inactive and ignored children are listed too, so an index always means creation order, not
    // layout order.
    RectF origin = group.Transform().WorldBounds();
    std::vector<RectF> rects;
    for (auto& c : group.Children())
    {
        RectF r = c->Transform().WorldBounds();
        rects.push_back({r.X - origin.X, r.Y - origin.Y, r.W, r.H});
    }
    return rects;
}

// The group is created from the scene's root, so the scene has to be declared before it.
struct LayoutFixture : ::testing::Test
{
    UiScene ui;
    GameObject& group = UiScene::Box(ui.Root, "group", {0, 0, 400, 100});

    // With the default of -1 a child takes no share of the free width, as "fixed" shows below. The
    // reference is returned so a test can set more on the element.
    LayoutElement& Child(const char* name, float preferredWidth, float flexibleWidth = -1)
    {
        auto& e = group.CreateChild(name).AddComponent<LayoutElement>();
        e.SetPreferredWidth(preferredWidth);
        e.SetPreferredHeight(40);
        e.SetFlexibleWidth(flexibleWidth);
        return e;
    }
    void Rebuild() { LayoutRebuilder::ForceRebuildImmediate(group.Transform()); }
};

} // namespace

TEST_F(LayoutFixture, HorizontalGroupPaddingSpacingAndExpand)
{
    auto& row = group.AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({10, 20, 5, 5});
    row.SetSpacing(10);
    Child("a", 50);
    Child("b", 100);
    Child("skipped", 999).SetIgnoreLayout(true);
    group.CreateChild("inactive").SetActive(false);

    // Without expansion the row is 50 + 10 + 100 = 160 wide in an inner area of 370 x 90. Centred,
    // it starts at 10 + (370 - 160) / 2 = 115 and 5 + (90 - 40) / 2 = 30. At the bottom right it
    // starts at 400 - 20 - 160 = 220 and 100 - 5 - 40 = 55. Expanding also stretches the height to
    // 90.
    struct Case
    {
        bool Control, Expand;
        TextAlignment Align;
        RectF A, B;
    } cases[] = {
        // 400 - 30 padding - 10 spacing = 360 for 150 preferred: 105 extra each when expanding.
        {true, true, TextAlignment::TopLeft, {10, 5, 155, 90}, {175, 5, 205, 90}},
        {true, false, TextAlignment::TopLeft, {10, 5, 50, 40}, {70, 5, 100, 40}},
        {true, false, TextAlignment::Center, {115, 30, 50, 40}, {175, 30, 100, 40}},
        {true, false, TextAlignment::BottomRight, {220, 55, 50, 40}, {280, 55, 100, 40}},
    };
    for (const auto& c : cases)
    {
        row.SetChildControlWidth(c.Control);
        row.SetChildControlHeight(c.Control);
        row.SetChildForceExpandWidth(c.Expand);
        row.SetChildForceExpandHeight(c.Expand);
        row.SetChildAlignment(c.Align);
        Rebuild();
        auto rects = ChildRects(group);
        EXPECT_EQ(rects[0], c.A) << static_cast<int>(c.Align) << c.Expand;
        EXPECT_EQ(rects[1], c.B) << static_cast<int>(c.Align) << c.Expand;
    }
    // The ignored 999 px child and the inactive one add neither width nor spacing.
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 30 + 50 + 10 + 100);
}

TEST_F(LayoutFixture, FlexibleChildTakesTheRestAndTightSpaceShrinksTowardsMinimum)
{
    auto& row = group.AddComponent<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    Child("fixed", 100);
    Child("flex", 100, 1);
    Rebuild();
    auto rects = ChildRects(group);
    EXPECT_FLOAT_EQ(rects[0].W, 100);
    // The preferred widths use 200 of the 400 px, and the only flexible child receives the other
    // 200 on top of its 100.
    EXPECT_FLOAT_EQ(rects[1].W, 300);

    // Now the preferred total of 200 no longer fits, but the minimum total of 100 does. The 50 px
    // above the minimum are half of the 100 px between both totals, so each child gets 50 + 0.5 *
    // 50 = 75.
    group.Transform().SetSizeDelta({150, 100});
    group.Find("fixed")->GetComponent<LayoutElement>()->SetMinWidth(50);
    group.Find("flex")->GetComponent<LayoutElement>()->SetMinWidth(50);
    Rebuild();
    rects = ChildRects(group);
    EXPECT_FLOAT_EQ(rects[0].W, 75) << "halfway between min 50 and preferred 100";
    EXPECT_FLOAT_EQ(rects[1].X, 75);
}

TEST_F(LayoutFixture, VerticalGroupWithContentSizeFitter)
{
    auto& column = group.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 10, 10});
    column.SetSpacing(5);
    column.SetChildForceExpandHeight(false);
    auto& fitter = group.AddComponent<ContentSizeFitter>();
    // Only the height is fitted. The width stays 400 and the children fill it, although they
    // prefer 10.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child("a", 10);
    Child("b", 10);
    Child("c", 10);
    Rebuild();
    EXPECT_FLOAT_EQ(group.Transform().Size().Y, 10 + 3 * 40 + 2 * 5 + 10);
    auto rects = ChildRects(group);
    // The third child starts at 10 + 2 * (40 + 5) = 100.
    EXPECT_EQ(rects[2], (RectF{0, 100, 400, 40}));
}

TEST_F(LayoutFixture, GridFillsRowsOrColumnsWithConstraint)
{
    auto& grid = group.AddComponent<GridLayoutGroup>();
    group.Transform().SetSizeDelta({330, 300});
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 20});
    grid.SetPadding({5, 5, 5, 5});
    for (const char* n : {"0", "1", "2", "3"})
        group.CreateChild(n);

    Rebuild(); // 320 wide inside: three 100 px cells with 10 px gaps fit
    auto rects = ChildRects(group);
    // A column step is 100 + 10 and a row step 50 + 20, so the third cell is at 5 + 2 * 110 = 225
    // and the fourth wraps to 5 + 70 = 75.
    EXPECT_EQ(rects[2], (RectF{225, 5, 100, 50}));
    EXPECT_EQ(rects[3], (RectF{5, 75, 100, 50}));

    // Four children in two columns make two rows, and the vertical start axis fills the first
    // column before the second.
    grid.SetConstraint(GridLayoutGroup::ConstraintKind::FixedColumnCount, 2);
    grid.SetStartAxis(GridLayoutGroup::Axis::Vertical);
    Rebuild();
    rects = ChildRects(group);
    EXPECT_EQ(rects[1], (RectF{5, 75, 100, 50})) << "columns first: the second child is below the first";
    EXPECT_EQ(rects[2], (RectF{115, 5, 100, 50}));
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 10 + 2 * 50 + 20);

    // From the lower left, rows first: the first row lies at the bottom, the last child's row on top.
    grid.SetStartAxis(GridLayoutGroup::Axis::Horizontal);
    grid.SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
    // Exactly the size of two by two cells with gaps and padding (5 + 100 + 10 + 100 + 5 and 5 +
    // 50 + 20 + 50 + 5), so no spare room can shift the cells and only the start corner decides.
    // The two column constraint is still in force.
    group.Transform().SetSizeDelta({220, 130});
    Rebuild();
    rects = ChildRects(group);
    EXPECT_EQ(rects[0], (RectF{5, 75, 100, 50}));
    EXPECT_EQ(rects[1], (RectF{115, 75, 100, 50}));
    EXPECT_EQ(rects[2], (RectF{5, 5, 100, 50}));
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Rebuild();
    EXPECT_EQ(ChildRects(group)[0], (RectF{115, 5, 100, 50}));
}
