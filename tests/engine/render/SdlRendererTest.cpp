/*
 * These tests cover the path from pictures to pixels: PngFile reads and writes them,
 * TextureRegistry holds them under ids with a version and a memory budget, and SdlRenderer draws
 * lists of quads that refer to those ids. Many cases render a small list, read the frame back and
 * probe single pixels; others check counters such as uploads, resident bytes and prepared quads.
 * Versions tie the parts together: new pixels raise a texture's version, and the renderer uploads
 * again when it sees the change. The last cases count what NullRenderer was given and open windows
 * without a usable display.
 */
#include "engine/render/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlVideo.h"
#include "engine/render/Window.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace Engine;

namespace
{

using Rgba = std::array<int, 4>;

// Pixels are stored row by row with four bytes each, so (5, 5) at width 100 starts at byte 505 * 4
// = 2020. There is no bounds check: callers must pass a point inside the picture.
Rgba PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y)
{
    size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// Allows 2 levels of difference per channel for rounding in blending, where half of 255 may come
// out as 127 or 128.
void ExpectNear(Rgba actual, Rgba expected, const char* where)
{
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(actual[c], expected[c], 2) << where << " channel " << c;
}

// Always maps the whole texture onto the rectangle; texture 0 gives a plain fill in the tint
// colour.
void AddRect(DrawList& list, TextureId texture, RectF r, Color tint, const RectF* clip = nullptr)
{
    const Vec2 corners[4] = {{r.X, r.Y}, {r.X + r.W, r.Y}, {r.X + r.W, r.Y + r.H}, {r.X, r.Y + r.H}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, tint, clip);
}

// 2x2 texture: red, green / blue, half-transparent white.
TextureId MakeCheckerTexture(TextureRegistry& registry)
{
    return registry.Register(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128},
                             "checker");
}

class SdlRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderer = SdlRenderer::CreateOffscreen({100, 80}, registry);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use renderer
        // without checking it.
        ASSERT_NE(renderer, nullptr);
    }

    // Declared before the renderer so that it is destroyed after it, since the renderer is created
    // with this registry.
    TextureRegistry registry;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, DrawsColouredQuadsAndAClippedTexturedQuad)
{
    DrawList list;
    AddRect(list, 0, {0, 0, 40, 40}, {1, 0, 0, 1});
    AddRect(list, 0, {20, 20, 40, 40}, {0, 0, 1, 0.5f}); // blends over the red and the clear colour
    TextureId tex = MakeCheckerTexture(registry);
    RectF clip{60, 0, 20, 80}; // cuts the 40-wide quad below in half
    AddRect(list, tex, {60, 40, 40, 40}, Color::White(), &clip);

    renderer->Render(list, {0, 0, 0, 1});
    auto pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.size(), 100u * 80 * 4);

    struct Probe
    {
        int X, Y;
        Rgba Expected;
        const char* Where;
    };
    // The textured quad shows 2 texels across 40 pixels, so each covers 20: (65, 45) falls in the
    // red one and (65, 75) in the blue one below. The clip ends at x 80, which hides the whole
    // right column, so both probes at x 85 see the clear colour.
    const Probe probes[] = {
        {5, 5, {255, 0, 0, 255}, "red only"},
        {30, 30, {128, 0, 128, 255}, "blue at half over red"},
        {50, 50, {0, 0, 128, 255}, "blue at half over black"},
        {90, 10, {0, 0, 0, 255}, "clear colour"},
        {65, 45, {255, 0, 0, 255}, "texel top-left"},
        {65, 75, {0, 0, 255, 255}, "texel bottom-left"},
        {85, 45, {0, 0, 0, 255}, "clipped away"},
        {85, 75, {0, 0, 0, 255}, "clipped away, bottom"},
    };
    for (const auto& p : probes)
        ExpectNear(PixelAt(pixels, 100, p.X, p.Y), p.Expected, p.Where);
}

// The checker's four colours as 8x8 quadrants: SDL's software triangle filler loses precision on
// textures only a couple of texels wide.
TextureId MakeQuadrantTexture(TextureRegistry& registry)
{
    const uint8_t colours[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    std::vector<uint8_t> pixels;
    // Integer division picks the quadrant: x 9, y 3 gives 0 * 2 + 1, the second colour, green.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.insert(pixels.end(), colours[(y / 8) * 2 + x / 8], colours[(y / 8) * 2 + x / 8] + 4);
    return registry.Register(16, 16, std::move(pixels), "quadrants");
}

TEST_F(SdlRendererTest, TrianglesAndRectanglesDrawTheSamePixels)
{
    TextureId tex = MakeQuadrantTexture(registry);
    DrawList asRect;
    AddRect(asRect, tex, {10, 10, 40, 40}, {1, 1, 1, 0.5f});
    // Same quad, indices in another order, so that it cannot take the rectangle path.
    DrawList asTriangles = asRect;
    // The list hands out its commands as const, hence the cast. asTriangles is a copy, so asRect
    // keeps its own index order.
    DrawCommand& cmd = const_cast<DrawCommand&>(asTriangles.Commands()[0]);
    // Still the same two halves of the quad, 0-1-2 and 2-3-0; only the order of the second
    // triangle's corners differs.
    cmd.Indices = {0, 1, 2, 2, 3, 0};

    renderer->Render(asTriangles, {0, 0, 0, 1});
    auto trianglePixels = renderer->ReadPixels();
    renderer->Render(asRect, {0, 0, 0, 1});
    auto rectPixels = renderer->ReadPixels();
    // The quad spans 10 to 50 and its quadrants meet at 30, so the first four points sit in the
    // middle of one quadrant each. The last two lie outside the quad and must show the clear
    // colour both times.
    for (auto [x, y] : {std::pair{20, 20}, {40, 20}, {20, 40}, {40, 40}, {5, 5}, {55, 55}})
        ExpectNear(PixelAt(trianglePixels, 100, x, y), PixelAt(rectPixels, 100, x, y), "same pixel");
    ExpectNear(PixelAt(rectPixels, 100, 20, 20), {128, 0, 0, 255}, "red texel at half alpha");
    // The texel's alpha of 128 times the tint's 0.5 is about a quarter, and a quarter of 255 over
    // black is 64.
    ExpectNear(PixelAt(rectPixels, 100, 40, 40), {64, 64, 64, 255}, "white texel at a quarter");

    // A diamond and a gradient only the triangle path can draw.
    DrawList shapes;
    // The point (58, 8) probed below is inside this shape's bounding box but outside its edges, so
    // filling the box would be noticed.
    const Vec2 diamond[4] = {{75, 5}, {95, 25}, {75, 45}, {55, 25}};
    shapes.AddQuad(0, diamond, {0, 0}, {1, 1}, {0, 1, 0, 1});
    const Vec2 band[4] = {{0, 60}, {100, 60}, {100, 80}, {0, 80}};
    const Vec2 uvs[4] = {};
    // One colour per corner in the order of band: black on the left, white on the right. Halfway
    // across, at x 50, the blend gives about 128.
    const Color ramp[4] = {Color::Black(), Color::White(), Color::White(), Color::Black()};
    shapes.AddQuad(0, band, uvs, ramp);
    renderer->Render(shapes, {0, 0, 0, 1});
    auto pixels = renderer->ReadPixels();
    ExpectNear(PixelAt(pixels, 100, 75, 25), {0, 255, 0, 255}, "diamond centre");
    ExpectNear(PixelAt(pixels, 100, 58, 8), {0, 0, 0, 255}, "outside the diamond");
    EXPECT_NEAR(PixelAt(pixels, 100, 50, 70)[0], 128, 4) << "gradient midpoint";
}

TEST_F(SdlRendererTest, UploadsATextureAgainOnlyWhenItsVersionChanges)
{
    TextureId tex = registry.Register(1, 1, {255, 0, 0, 255});
    DrawList list;
    AddRect(list, tex, {0, 0, 100, 80}, Color::White());

    renderer->Render(list, Color::Black());
    renderer->Render(list, Color::Black());
    // Two frames but one upload: the second frame finds the version unchanged and uses the cached
    // texture.
    EXPECT_EQ(renderer->UploadCount(), 1u);
    ExpectNear(PixelAt(renderer->ReadPixels(), 100, 50, 40), {255, 0, 0, 255}, "before update");

    ASSERT_TRUE(registry.Update(tex, {0, 255, 0, 255}));
    renderer->Render(list, Color::Black());
    EXPECT_EQ(renderer->UploadCount(), 2u);
    ExpectNear(PixelAt(renderer->ReadPixels(), 100, 50, 40), {0, 255, 0, 255}, "after update");

    // The list still names the removed id. The next frame has to drop the cached texture and skip
    // the quad, which leaves the blue clear colour.
    registry.Remove(tex);
    renderer->Render(list, {0, 0, 1, 1});
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
    ExpectNear(PixelAt(renderer->ReadPixels(), 100, 50, 40), {0, 0, 255, 255},
               "removed texture draws nothing");
}

TEST_F(SdlRendererTest, ScaledPicturesFollowTheirPixelsAndStayWithinTheBudget)
{
    TextureId tex = registry.Register(1, 1, {255, 0, 0, 255});
    DrawList list;
    AddRect(list, tex, {0, 0, 40, 40}, {1, 1, 1, 0.5f});
    renderer->Render(list, Color::Black());
    ExpectNear(PixelAt(renderer->ReadPixels(), 100, 20, 20), {128, 0, 0, 255}, "before update");
    ASSERT_TRUE(registry.Update(tex, {0, 255, 0, 255}));
    renderer->Render(list, Color::Black());
    ExpectNear(PixelAt(renderer->ReadPixels(), 100, 20, 20), {0, 128, 0, 255}, "after update");
    // Still one after the update: the picture prepared from the old pixels was replaced, not kept
    // beside the new one.
    EXPECT_EQ(renderer->PreparedQuadCount(), 1u);

    // Each size is a picture of its own; the oldest go once the budget is spent, never this frame's.
    renderer->SetPreparedQuadBudget(3 * 40 * 40 * 4);
    // At four bytes a pixel the budget is 19200 bytes, while a 41-wide picture takes 41 * 40 * 4 =
    // 6560, so two fit and a third brings the total to 19680. The limit checked below is three
    // pictures of the largest size, 24000 bytes, which leaves room for such an overshoot.
    for (int size = 41; size <= 50; ++size)
    {
        DrawList other;
        AddRect(other, tex, {0, 0, static_cast<float>(size), 40}, {1, 1, 1, 0.5f});
        renderer->Render(other, Color::Black());
        EXPECT_LE(renderer->PreparedQuadBytes(), 3u * 50 * 40 * 4);
    }
    EXPECT_LE(renderer->PreparedQuadCount(), 3u);
    // Prepared pictures go with their texture, but only once the next frame is rendered.
    registry.Remove(tex);
    renderer->Render(list, Color::Black());
    EXPECT_EQ(renderer->PreparedQuadCount(), 0u);
}

TEST_F(SdlRendererTest, ScreenshotIsAReloadablePng)
{
    DrawList list;
    AddRect(list, 0, {0, 0, 50, 80}, {0, 1, 0, 1});
    renderer->Render(list, {1, 1, 1, 1});

    TestSupport::TempDir dir;
    auto file = dir.Path() / "shot.png";
    ASSERT_TRUE(renderer->SavePng(file));

    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    EXPECT_EQ(image.Width, 100);
    EXPECT_EQ(image.Height, 80);
    ExpectNear(PixelAt(image.Pixels, 100, 10, 10), {0, 255, 0, 255}, "left half");
    ExpectNear(PixelAt(image.Pixels, 100, 90, 10), {255, 255, 255, 255}, "right half");

    // The registry reads the same file through its own path; an id of 0 would mean that loading
    // failed.
    TextureId reloaded = registry.LoadPng(file);
    EXPECT_NE(reloaded, 0u);
    EXPECT_EQ(registry.Size(reloaded), (Vec2{100, 80}));
}

TEST(TextureRegistryTest, RejectsBadInputWithoutChangingAnything)
{
    TextureRegistry registry;
    // Has to exist before the failing load below, whose error message it must catch.
    LogCapture log;
    // A 2x2 picture needs 2 * 2 * 4 = 16 bytes; with 15 nothing is registered and the id is 0.
    EXPECT_EQ(registry.Register(2, 2, std::vector<uint8_t>(15)), 0u);
    EXPECT_EQ(registry.LoadPng("/nonexistent/picture.png"), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/picture.png"));

    TextureId tex = registry.Register(2, 2, std::vector<uint8_t>(16, 7));
    uint8_t block[4] = {1, 2, 3, 4};
    EXPECT_FALSE(registry.Update(tex, std::vector<uint8_t>(12)));
    EXPECT_FALSE(registry.UpdateRegion(tex, 1, 1, 2, 1, block, 8)); // runs off the right edge
    // Registering gives version 1. Refused updates must not raise it, or renderers would upload
    // unchanged pixels again.
    EXPECT_EQ(registry.Version(tex), 1u);
    EXPECT_TRUE(registry.UpdateRegion(tex, 1, 1, 1, 1, block, 4));
    EXPECT_EQ(registry.Version(tex), 2u);
    // Pixel (1, 1) of a picture 2 wide starts at byte (1 * 2 + 1) * 4 = 12, and it now holds the
    // block's first byte.
    EXPECT_EQ(registry.Find(tex)->Pixels[12], 1);
}

TEST(TextureRegistryTest, LetsGoOfPicturesNotOnScreenAndReadsThemAgain)
{
    // The directory must last for the whole test, because a picture that was let go is read from
    // its file again.
    TestSupport::TempDir dir;
    TextureRegistry registry;
    std::vector<TextureId> files;
    for (int i = 0; i < 3; ++i)
    {
        auto file = dir.Path() / ("picture" + std::to_string(i) + ".png");
        // Each picture has its own fill value of 60 * i + 10, so picture 1 is all 70. That is how
        // the check at the end knows that the right file was read back.
        ASSERT_TRUE(
            PngFile::Save(file, 8, 8, std::vector<uint8_t>(8 * 8 * 4, static_cast<uint8_t>(60 * i + 10))));
        files.push_back(registry.LoadPng(file));
    }
    TextureId made = registry.Register(8, 8, std::vector<uint8_t>(8 * 8 * 4, 1), "made in code");
    // Room for two of the four pictures: 512 bytes, against 1024 held so far.
    registry.SetBudget(2 * 8 * 8 * 4);

    DrawList frame;
    AddRect(frame, files[2], {0, 0, 8, 8}, Color::White());
    registry.NoteDrawn(frame);
    // Two pictures over the budget: the two undrawn file pictures go, oldest first; what is on screen and
    // what no file can give back stay.
    EXPECT_FALSE(registry.IsResident(files[0]));
    EXPECT_FALSE(registry.IsResident(files[1]));
    EXPECT_TRUE(registry.IsResident(files[2]));
    EXPECT_TRUE(registry.IsResident(made));
    EXPECT_EQ(registry.ResidentBytes(), 2u * 8 * 8 * 4);
    EXPECT_EQ(registry.Size(files[0]), (Vec2{8, 8})) << "known without reading it";

    // Find brings back a picture that was let go, and its version has to rise although the pixels
    // are the same as before.
    const uint32_t version = registry.Version(files[1]);
    const TextureImage* again = registry.Find(files[1]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Pixels, std::vector<uint8_t>(8 * 8 * 4, 70));
    EXPECT_GT(registry.Version(files[1]), version) << "renderers upload it again";
    EXPECT_TRUE(registry.IsResident(files[1]));
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the function returns. An existing file is overwritten.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngFileTest, AHeaderGivesTheDecodedSizeAndADamagedOneNone)
{
    TestSupport::TempDir dir;
    const auto png = dir.Path() / "odd.png";
    // Two different odd sides, so swapped or padded dimensions would not pass.
    ASSERT_TRUE(PngFile::Save(png, 37, 21, std::vector<uint8_t>(37 * 21 * 4, 90)));
    // A shipped room back: progressive, with its frame header after the tables.
    const auto jpeg = TestSupport::SourceDir() / "assets/images/rooms/room_back_forge_2.jpg";
    for (const auto& file : {png, jpeg})
    {
        TextureImage decoded;
        ASSERT_TRUE(PngFile::Load(file, decoded)) << file;
        int width = 0, height = 0;
        ASSERT_TRUE(PngFile::ReadSize(file, width, height)) << file;
        EXPECT_EQ(width, decoded.Width) << file;
        EXPECT_EQ(height, decoded.Height) << file;
    }

    const std::string jpegBytes = ReadBytes(jpeg);
    const std::string pngBytes = ReadBytes(png);
    std::string sizeless = pngBytes;
    // A PNG opens with 8 signature bytes, then 4 of chunk length and 4 of chunk type, so the width
    // is in bytes 16 to 19. Zeroing them leaves an otherwise whole file with width 0.
    sizeless.replace(16, 4, std::string(4, '\0'));
    // Twenty bytes of the PNG end just after the width, before the height. The last case joins a
    // JPEG's start marker directly to its end marker, so there is no frame header to find.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"garbage", "\xFF\x00 no picture at all"},
        {"empty", ""},
        {"png cut in its header", pngBytes.substr(0, 20)},
        {"png of width 0", sizeless},
        {"jpeg cut before its frame header", jpegBytes.substr(0, 30)},
        {"jpeg with no frame header", jpegBytes.substr(0, 2) + "\xFF\xD9"},
    };
    for (const auto& [name, bytes] : damaged)
    {
        const auto file = dir.Path() / "damaged";
        WriteBytes(file, bytes);
        // The value -1 shows whether a failed read leaves the caller's width alone.
        int width = -1, height = -1;
        EXPECT_FALSE(PngFile::ReadSize(file, width, height)) << name;
        EXPECT_EQ(width, -1) << name;
    }
    int width = 0, height = 0;
    EXPECT_FALSE(PngFile::ReadSize(dir.Path() / "missing.png", width, height));
}

TEST(TextureRegistryTest, ReadOnDemandAPictureHasItsSizeAtOnceAndItsPixelsOnFind)
{
    TestSupport::TempDir dir;
    TextureRegistry registry;
    // Set before LoadPng so that loading takes only the size from the header and leaves the pixels
    // for Find.
    registry.SetReadsOnDemand(true);
    const auto file = dir.Path() / "picture.png";
    std::vector<uint8_t> pixels(6 * 4 * 4);
    // Values wrap at 256, for example 40 * 7 = 280 becomes 24, so neighbouring bytes differ and
    // misplaced pixels would be seen.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(PngFile::Save(file, 6, 4, pixels));

    TextureId id = registry.LoadPng(file);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(registry.Size(id), (Vec2{6, 4}));
    EXPECT_FALSE(registry.IsResident(id));
    EXPECT_EQ(registry.ResidentBytes(), 0u) << "nothing decoded";
    const uint32_t version = registry.Version(id);
    const TextureImage* image = registry.Find(id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Pixels, pixels);
    EXPECT_GT(registry.Version(id), version) << "renderers upload the pixels";
    EXPECT_EQ(registry.ResidentBytes(), pixels.size());

    // A body cut short behind a sound header is found out when the pixels are asked for; an unreadable
    // header falls back to the decode, which fails as it always did.
    const auto cut = dir.Path() / "cut.png";
    // The signature and the whole header chunk take 8 + 25 = 33 bytes. Cutting at 40 therefore
    // keeps the size readable and loses the pixel data.
    WriteBytes(cut, ReadBytes(file).substr(0, 40));
    const auto garbage = dir.Path() / "garbage.png";
    WriteBytes(garbage, "not a picture");
    LogCapture log;
    TextureId cutId = registry.LoadPng(cut);
    // A valid id does not promise pixels when reading on demand: callers of Find must be ready for
    // null, as shown below.
    ASSERT_NE(cutId, 0u);
    EXPECT_EQ(registry.Size(cutId), (Vec2{6, 4}));
    EXPECT_EQ(registry.Find(cutId), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cut.png"));
    EXPECT_EQ(registry.LoadPng(garbage), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "garbage.png"));
}

TEST(NullRendererTest, CountsWhatAFrameAskedFor)
{
    NullRenderer renderer({4, 2});
    DrawList list;
    AddRect(list, 0, {0, 0, 1, 1}, Color::White());
    AddRect(list, 0, {1, 0, 1, 1}, Color::White());
    AddRect(list, 5, {2, 0, 1, 1}, Color::White());
    renderer.Render(list, {1, 0, 0, 1});
    renderer.Present();
    // Three rectangles give two commands, since the two neighbours with texture 0 share one, and 3
    // * 2 = 6 triangles.
    EXPECT_EQ(renderer.LastCommandCount(), 2u);
    EXPECT_EQ(renderer.LastTriangleCount(), 6u);
    EXPECT_EQ(renderer.PresentedFrames(), 1u);
    // Pixel (3, 1) is the last one of the 4x2 frame, and none of the rectangles touches it.
    ExpectNear(PixelAt(renderer.ReadPixels(), 4, 3, 1), {255, 0, 0, 255}, "clear colour");
}

class WindowTest : public ::testing::Test
{
protected:
    // Each case starts video from scratch, as a fresh process would.
    void SetUp() override { Reset(); }
    // Resetting here as well keeps a video driver chosen by one case from reaching tests that run
    // afterwards.
    void TearDown() override { Reset(); }
    static void Reset()
    {
        // Shutting video down makes the next window choose its driver again, and dropping the hint
        // clears a driver choice left by the case before.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

TEST_F(WindowTest, OpensWithoutADisplay)
{
    // With neither variable set, no X11 or Wayland display is named, so creating the window has to
    // fall back to headless video.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto window = Window::Create(Window::DefaultWidth, Window::DefaultHeight, "Window test");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SdlVideo::IsHeadless());
    EXPECT_EQ(window->Size(), (PixelSize{540, 960}));
    EXPECT_EQ(window->Title(), "Window test");

    // Declared after window, so it is destroyed first, while the window it draws to still exists.
    auto renderer = SdlRenderer::CreateForWindow(window->Handle(), true);
    ASSERT_NE(renderer, nullptr);
    renderer->Render(DrawList{}, {0, 1, 0, 1});
    ExpectNear(PixelAt(renderer->ReadPixels(), 540, 270, 480), {0, 255, 0, 255}, "window clear");
    renderer->Present();
}

TEST_F(WindowTest, AnUnreachableDisplayStillGivesAWindow)
{
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":987", 1); // no server answers there
    auto window = Window::Create(300, 400, "Window test");
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // bad display set for later tests.
    unsetenv("DISPLAY");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SdlVideo::IsHeadless());
    EXPECT_EQ(window->Size(), (PixelSize{300, 400}));
}

} // namespace
