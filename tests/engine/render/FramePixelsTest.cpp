/*
 * These tests render to an offscreen SDL renderer and compare the resulting RGBA bytes pixel by
 * pixel. The first draws a fixed scene and holds it against a stored PNG with a small tolerance,
 * leaving out the area of SceneClip. The second covers that clip by drawing one picture whole and
 * clipped, and demanding identical bytes inside the clip and plain black outside. Both build their
 * texture with MakePattern and their quads with AddRect, so a change to either helper, or to the
 * scene, also changes what the stored frame has to contain.
 */
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace
{

// Every kind of quad a UI frame draws: scaled and tinted pictures (on and off the screen's edge, inside a
// clip), 1:1 pieces of a sheet as glyphs are drawn, opaque and translucent fills at fractional positions,
// and a turned quad that only triangles can draw.
constexpr int Width = 200;
// The stored frame must have exactly this size, so changing either dimension calls for writing the
// fixture anew.
constexpr int Height = 160;

// Builds a 32x32 RGBA picture whose colour varies with x and y, so a shifted, flipped or badly
// scaled copy gives different pixels. Nothing overflows a byte: x * 8 reaches 248 and 128 + y * 4
// reaches 252.
TextureId MakePattern(TextureRegistry& registry)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            bool ring = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 100;
            pixels.push_back(static_cast<uint8_t>(x * 8));
            pixels.push_back(static_cast<uint8_t>(y * 8));
            pixels.push_back(ring ? 255 : 40);
            // The four leftmost columns are fully transparent, the disc is opaque, and the rest
            // grows more opaque downwards, so alpha blending is tested too.
            pixels.push_back(static_cast<uint8_t>(x < 4 ? 0 : (ring ? 255 : 128 + y * 4)));
        }
    return registry.Register(32, 32, std::move(pixels), "pattern");
}

void AddRect(DrawList& list, TextureId texture, RectF r, Vec2 uvMin, Vec2 uvMax, Color tint,
             const RectF* clip = nullptr)
{
    // Corners run clockwise from the top left, the order in which the UV range is spread over
    // them.
    const Vec2 corners[4] = {{r.X, r.Y}, {r.X + r.W, r.Y}, {r.X + r.W, r.Y + r.H}, {r.X, r.Y + r.H}};
    list.AddQuad(texture, corners, uvMin, uvMax, tint, clip);
}

// The clipped picture in the scene. The reference frame's renderer fitted the cut-down picture into the
// cut-down rectangle, which moved it by up to a texel; a clip now cuts the picture as drawn unclipped.
const RectF SceneClip{100, 90, 40, 30};
// Reaches past the clip on all four sides: it spans 95 to 145 by 85 to 135, the clip 100 to 140 by
// 90 to 120.
const RectF ClippedPicture{95, 85, 50, 50};

// The order of the quads is part of the expected picture, because many overlap and blend over what
// is already there.
DrawList BuildScene(TextureId pattern)
{
    DrawList list;
    AddRect(list, 0, {0, 0, 200, 40}, {0, 0}, {0, 0}, {0.2f, 0.3f, 0.4f, 1});
    AddRect(list, pattern, {4.5f, 6.25f, 47.3f, 47.3f}, {0, 0}, {1, 1}, {1, 1, 1, 0.9f});
    AddRect(list, pattern, {40.7f, 20.1f, 60, 60}, {0, 0}, {1, 1}, {1, 0.5f, 0.25f, 1});
    AddRect(list, pattern, {100, 10, 20, 20}, {0, 0}, {1, 1}, {0.3f, 0.8f, 1, 0.6f});
    AddRect(list, pattern, {130, 8, 32, 32}, {0, 0}, {1, 1}, {0.5f, 1, 0.5f, 0.75f});
    AddRect(list, pattern, {-10, 90, 50, 40}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    AddRect(list, pattern, {180, 120, 45, 45}, {0, 0}, {1, 1}, {1, 1, 1, 0.5f});
    // UVs from 0.25 to 0.75 of 32 texels cover 16 texels, drawn onto 16 pixels, so nothing is
    // scaled.
    AddRect(list, pattern, {150, 50, 16, 16}, {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1, 1, 1});
    for (int i = 0; i < 12; ++i)
    {
        float x = 10 + i * 15.3f, y = 60 + (i % 4) * 9.7f;
        Color fill{(i % 3) / 2.0f, ((i + 1) % 4) / 3.0f, 1 - i / 12.0f, 0.15f + i * 0.07f};
        AddRect(list, 0, {x, y, 23.6f, 17.4f}, {0, 0}, {0, 0}, fill);
    }
    AddRect(list, 0, {60.5f, 130.5f, 30, 12}, {0, 0}, {0, 0}, {0.9f, 0.1f, 0.1f, 1});
    for (int i = 0; i < 10; ++i)
        AddRect(list, pattern, {70.0f + i * 9, 140, 8, 8}, {(i % 4) / 4.0f, 0.5f},
                {(i % 4) / 4.0f + 0.25f, 0.75f}, {1, 0.9f, 0.2f, 1});
    AddRect(list, pattern, ClippedPicture, {0, 0}, {1, 1}, {1, 1, 1, 0.8f}, &SceneClip);
    AddRect(list, 0, {110, 95, 50, 10}, {0, 0}, {0, 0}, {0, 1, 0, 0.4f}, &SceneClip);
    const Vec2 diamond[4] = {{170, 70}, {190, 90}, {170, 110}, {150, 90}};
    list.AddQuad(pattern, diamond, {0, 0}, {1, 1}, {1, 1, 1, 0.7f});
    return list;
}

std::filesystem::path FixturePath()
{
    return TestSupport::SourceDir() / "tests/fixtures/render/scene.png";
}

TEST(FramePixelsTest, SceneMatchesTheReferenceFrameWithinRounding)
{
    TextureRegistry registry;
    auto renderer = SdlRenderer::CreateOffscreen({Width, Height}, registry);
    ASSERT_NE(renderer, nullptr);
    DrawList scene = BuildScene(MakePattern(registry));
    // Twice: the second frame draws from whatever the first one cached.
    renderer->Render(scene, {0.05f, 0.05f, 0.1f, 1});
    renderer->Render(scene, {0.05f, 0.05f, 0.1f, 1});
    // With this variable set, the frame just drawn replaces the fixture and is then compared with
    // itself. Only a run without it checks against an earlier frame.
    if (std::getenv("CV_WRITE_RENDER_FIXTURE"))
    {
        ASSERT_TRUE(renderer->SavePng(FixturePath()));
    }

    TextureImage reference;
    ASSERT_TRUE(PngFile::Load(FixturePath(), reference));
    ASSERT_EQ(reference.Width, Width);
    ASSERT_EQ(reference.Height, Height);
    std::vector<uint8_t> pixels = renderer->ReadPixels();
    // Both buffers are indexed together below, so a size mismatch has to end the test here.
    ASSERT_EQ(pixels.size(), reference.Pixels.size());
    int worst = 0;
    size_t worstAt = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // Four bytes make a pixel, so byte 804 belongs to pixel 201, which is x 1, y 1 at a width
        // of 200, with its centre at (1.5, 1.5).
        const Vec2 centre{(i / 4) % Width + 0.5f, (i / 4) / Width + 0.5f};
        if (SceneClip.Contains(centre))
            continue;
        // Both bytes are promoted to int before the subtraction, so a negative difference does not
        // wrap.
        int diff = std::abs(pixels[i] - reference.Pixels[i]);
        if (diff > worst)
            worst = diff, worstAt = i;
    }
    EXPECT_LE(worst, 3) << "at x " << (worstAt / 4) % Width << " y " << (worstAt / 4) / Width << " channel "
                        << worstAt % 4;
}

TEST(FramePixelsTest, AClipCutsAPictureWithoutMovingIt)
{
    TextureRegistry registry;
    auto renderer = SdlRenderer::CreateOffscreen({Width, Height}, registry);
    ASSERT_NE(renderer, nullptr);
    TextureId pattern = MakePattern(registry);
    DrawList whole, clipped;
    AddRect(whole, pattern, ClippedPicture, {0, 0}, {1, 1}, {1, 1, 1, 0.8f});
    AddRect(clipped, pattern, ClippedPicture, {0, 0}, {1, 1}, {1, 1, 1, 0.8f}, &SceneClip);
    renderer->Render(whole, Color::Black());
    std::vector<uint8_t> unclipped = renderer->ReadPixels();
    renderer->Render(clipped, Color::Black());
    std::vector<uint8_t> pixels = renderer->ReadPixels();
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        const Vec2 centre{(i / 4) % Width + 0.5f, (i / 4) / Width + 0.5f};
        // Inside the clip the byte must equal the unclipped drawing exactly. Outside, only the
        // opaque black clear colour may remain: 255 for alpha, which is every fourth byte, and 0
        // for the rest.
        const int expected = SceneClip.Contains(centre) ? unclipped[i] : (i % 4 == 3 ? 255 : 0);
        ASSERT_EQ(pixels[i], expected) << "x " << centre.X << " y " << centre.Y;
    }
}

} // namespace
