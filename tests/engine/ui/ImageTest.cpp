/*
 * These tests draw one image and read the geometry back from the draw list. The fill test sums
 * triangle areas and the U range through Measure, so it does not depend on how a shape is split
 * into triangles. The slice and aspect test instead reads single vertices, so it does depend on
 * quad and corner order.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// The region is square and starts at U 0.5, so a fill that ignored the region, or a picture that
// was stretched, would show in the numbers.
Sprite TestSprite()
{
    Sprite s;
    s.Texture = 3;
    s.TextureSize = {200, 100};
    s.Region = {100, 0, 100, 100}; // the right half of the texture
    return s;
}

// Area covered by the triangles of the list, and their UV extent.
struct Coverage
{
    float Area = 0;
    // The extremes start inverted so that the first vertex replaces both. When nothing is drawn
    // they stay as they are, which is what the zero fill case expects.
    float MinU = 1e9f, MaxU = -1e9f;
    size_t Quads = 0;
};

Coverage Measure(const UiScene& ui)
{
    DrawList list;
    ui.Canvas.BuildDrawList(list);
    Coverage c;
    for (auto& cmd : list.Commands())
    {
        for (size_t i = 0; i + 2 < cmd.Indices.size(); i += 3)
        {
            Vec2 a = cmd.Vertices[cmd.Indices[i]].Position, b = cmd.Vertices[cmd.Indices[i + 1]].Position,
                 d = cmd.Vertices[cmd.Indices[i + 2]].Position;
            // Half the cross product of two edges is the triangle's area; the absolute value makes
            // winding irrelevant. For (0, 0), (200, 0), (200, 100) it is 200 * 100 / 2 = 10000.
            c.Area += std::fabs((b.X - a.X) * (d.Y - a.Y) - (d.X - a.X) * (b.Y - a.Y)) / 2;
        }
        for (auto& v : cmd.Vertices)
            c.MinU = std::min(c.MinU, v.UV.X), c.MaxU = std::max(c.MaxU, v.UV.X);
        c.Quads += cmd.Vertices.size() / 4;
    }
    return c;
}

} // namespace

TEST(Image, FillMethodsCoverTheirShare)
{
    // Radial fills sweep an angle from the top centre, so only the quarter marks cover exactly
    // their share of a non-square rectangle.
    struct Case
    {
        // U runs from 0.5 to 1 over the full width. Half from the left ends at 0.5 + 0.5 * 0.5 =
        // 0.75; a quarter from the right (origin 1) starts at 1 - 0.25 * 0.5 = 0.875. A vertical
        // fill keeps the whole range. The radial fill goes clockwise, so up to one half it stays
        // in the right half, 0.75 to 1, and three quarters reach the left edge.
        Image::FillMethod Method;
        float Amount;
        int Origin;
        float Area;
        float MinU, MaxU;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, 0, 200 * 100 * 0.5f, 0.5f, 0.75f},
        {Image::FillMethod::Horizontal, 0.25f, 1, 200 * 100 * 0.25f, 0.875f, 1.0f},
        {Image::FillMethod::Vertical, 0.3f, 0, 200 * 100 * 0.3f, 0.5f, 1.0f},
        {Image::FillMethod::Radial360, 0.25f, 0, 200 * 100 * 0.25f, 0.75f, 1.0f},
        {Image::FillMethod::Radial360, 0.5f, 0, 200 * 100 * 0.5f, 0.75f, 1.0f},
        {Image::FillMethod::Radial360, 0.75f, 0, 200 * 100 * 0.75f, 0.5f, 1.0f},
        {Image::FillMethod::Radial360, 0.0f, 0, 0, 1e9f, -1e9f},
    };
    for (const auto& c : cases)
    {
        UiScene ui;
        auto& image = UiScene::ImageBox(ui.Root, "bar", {0, 0, 200, 100});
        image.SetSprite(TestSprite());
        image.SetType(Image::ImageType::Filled);
        image.SetFillMethod(c.Method);
        image.SetFillAmount(c.Amount);
        image.SetFillOrigin(c.Origin);
        Coverage got = Measure(ui);
        EXPECT_NEAR(got.Area, c.Area, 1.0f) << static_cast<int>(c.Method) << " " << c.Amount;
        EXPECT_NEAR(got.MinU, c.MinU, 1e-4f) << static_cast<int>(c.Method) << " " << c.Amount;
        EXPECT_NEAR(got.MaxU, c.MaxU, 1e-4f) << static_cast<int>(c.Method) << " " << c.Amount;
    }
}

TEST(Image, SlicedKeepsCornersAndPreserveAspectLetterboxes)
{
    UiScene ui;
    auto& image = UiScene::ImageBox(ui.Root, "panel", {0, 0, 400, 300});
    Sprite s = TestSprite();
    s.Border[0] = s.Border[1] = s.Border[2] = s.Border[3] = 20;
    image.SetSprite(s);
    image.SetType(Image::ImageType::Sliced);
    DrawList list;
    ui.Canvas.BuildDrawList(list);
    const auto& v = list.Commands().at(0).Vertices;
    ASSERT_EQ(v.size(), 9u * 4u);
    EXPECT_EQ(v[2].Position, (Vec2{20, 20})) << "the top-left corner keeps its 20 px";
    // The region starts at 100 of 200 texels, so the inner corner is at (100 + 20) / 200 = 0.6 and
    // 20 / 100 = 0.2.
    EXPECT_EQ(v[2].UV, (Vec2{0.6f, 0.2f}));
    // Vertex 34 is the bottom right corner of the ninth quad, so the slices reach the far edge of
    // the box.
    EXPECT_EQ(v[32 + 2].Position, (Vec2{400, 300}));

    image.SetType(Image::ImageType::Simple);
    image.SetPreserveAspect(true);
    // Cleared so that the first command read below belongs to the new build. The square fits at
    // 300 x 300, which leaves (400 - 300) / 2 = 50 on the left.
    list.Clear();
    ui.Canvas.BuildDrawList(list);
    EXPECT_EQ(list.Commands().at(0).Vertices[0].Position, (Vec2{50, 0}))
        << "a square picture centred in 400 x 300";
}
