/*
 * Times the CPU cost of one crowded UI screen, split so that layout, draw-list building and
 * software rendering can be told apart. Data runs one way: components in the scene are laid out by
 * the canvas, written as quads into a draw list, and drawn by an offscreen renderer that looks
 * pictures up in the shared texture registry. The screen's benchmarks build their own scene and
 * fill the list once before the timed loop, which keeps first-time work out of the figures. Two
 * anchors, a bare SDL clear and a hand-written blend of the same quads, give a floor to compare
 * with.
 */
#include "engine/app/ScreenFontProvider.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace Engine;

namespace
{

// A busy screen: 200 images (half of them textured, some overlapping) and 100 labels on a 1080 x 1920 canvas
// shown at 540 x 960, as the game's battle screen is at its fullest.
struct BusyScreen
{
    static constexpr int Images = 200;
    static constexpr int Labels = 100;

    // Declaration order matters: the fonts, the label font provider and the renderer are built
    // from earlier members, and destruction runs in reverse, so the registry outlives them and the
    // scene's labels go before their font provider.
    TextureRegistry textures;
    FontSystem fonts{{}, textures};
    ScreenFontProvider labelFonts{fonts};
    Scene scene;
    // Borrowed, like the pointers in labels: the scene's objects hold the components, so these are
    // valid only while the scene lives.
    Canvas* canvas = nullptr;
    std::vector<Text*> labels;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen({540, 960}, textures);
    DrawList list;

    BusyScreen()
    {
        GameObject& root = scene.CreateObject("canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({540, 960});
        // Read after SetScreenSize, so the labels' fonts get the scale of this screen.
        labelFonts.SetScale(canvas->ScaleFactor());
        Sprite art;
        // Every byte is 200, alpha included, so the picture is translucent even before the 0.9
        // tint and has to be blended.
        art.Texture = textures.Register(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200), "art");
        art.Region = {0, 0, 64, 64};
        art.TextureSize = {64, 64};
        for (int i = 0; i < Images; ++i)
        {
            // The strides scatter the images but keep them on the canvas: x is at most 959 + 120 =
            // 1079 and y at most 1799 + 120 = 1919. Image 10 lands at (10, 10), over image 0 at
            // (0, 0).
            GameObject& o =
                Place(root, "image" + std::to_string(i), (i * 97) % 960, (i * 181) % 1800, 120, 120);
            Image& image = o.AddComponent<Image>();
            if (i % 2 == 0)
                image.SetSprite(art);
            image.SetColor({1, 1, 1, 0.9f});
        }
        for (int i = 0; i < Labels; ++i)
        {
            GameObject& o =
                Place(root, "label" + std::to_string(i), (i * 53) % 700, (i * 19) % 1880, 360, 44);
            Text& text = o.AddComponent<Text>();
            text.SetFontProvider(&labelFonts);
            text.SetFontSize(30);
            // Mixes Latin, Cyrillic and Chinese with bold markup, and the number makes each
            // label's text different.
            text.SetText("Gold 12.5K <b>+" + std::to_string(i) + "</b> Щит 宝箱");
            labels.push_back(&text);
        }
    }

    static GameObject& Place(GameObject& parent, std::string name, int x, int y, int w, int h)
    {
        GameObject& o = parent.CreateChild(std::move(name));
        // With anchors and pivot all at zero, the position is a plain offset from the parent's
        // corner and the size delta is the size itself.
        o.Transform().SetAnchors({0, 0}, {0, 0});
        o.Transform().SetPivot({0, 0});
        o.Transform().SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
        o.Transform().SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        return o;
    }

    // Layout comes first because the draw list is made from the placed rectangles. The same list
    // serves every frame, so it is emptied before it is filled again.
    void BuildList()
    {
        canvas->UpdateLayout();
        list.Clear();
        canvas->BuildDrawList(list);
    }
};

void BM_FrameLayoutAndDrawList(benchmark::State& state)
{
    BusyScreen screen;
    screen.BuildList();
    for (auto _ : state)
    {
        // Nothing in the scene changes between iterations, so this is the price of an unchanged
        // screen.
        screen.BuildList();
        benchmark::DoNotOptimize(screen.list.Commands().data());
    }
}
BENCHMARK(BM_FrameLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The whole drawing side of a frame, software-rendered at 540 x 960. Argument 0 draws as the renderer once
// did, every tinted or scaled picture and translucent fill through SDL's own blits; 1 as it draws now.
void BM_FrameLayoutDrawListAndRender(benchmark::State& state)
{
    BusyScreen screen;
    screen.renderer->SetPrepareQuads(state.range(0) != 0);
    screen.BuildList();
    for (auto _ : state)
    {
        screen.BuildList();
        screen.renderer->Render(screen.list, Color::Black());
        screen.renderer->Present();
    }
}
BENCHMARK(BM_FrameLayoutDrawListAndRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The renderer alone on the same list, without the layout and draw-list side.
void BM_FrameRenderOnly(benchmark::State& state)
{
    BusyScreen screen;
    screen.renderer->SetPrepareQuads(state.range(0) != 0);
    // The only build here: every iteration draws this same list.
    screen.BuildList();
    for (auto _ : state)
    {
        screen.renderer->Render(screen.list, Color::Black());
        screen.renderer->Present();
    }
}
BENCHMARK(BM_FrameRenderOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Anchor: the cheapest frame SDL's software renderer can show at this size, a clear and a flush.
void BM_AnchorSdlSoftwareRendererClear(benchmark::State& state)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // SDL queues render commands, so without the flush the loop would time little more than
        // the queuing of the clear.
        SDL_RenderFlush(renderer);
    }
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_AnchorSdlSoftwareRendererClear)->Unit(benchmark::kMillisecond);

// Anchor: the busy screen's own draw list drawn in plain C, every picture scaled and tinted once
// beforehand, then blended over a cleared buffer each frame: the work a frame cannot avoid.
void BM_AnchorPlainCScene(benchmark::State& state)
{
    BusyScreen screen;
    screen.BuildList();
    struct Blit
    {
        int X, Y, W, H;
        std::vector<uint32_t> Pixels; // straight-alpha RGBA, tint applied
    };
    std::vector<Blit> blits;
    for (const DrawCommand& cmd : screen.list.Commands())
    {
        // Null for a quad without a picture; the sample then stays white and the tint alone gives
        // the colour.
        const TextureImage* image = screen.textures.Find(cmd.Texture);
        // Four vertices make a quad, with 0 and 2 as opposite corners.
        for (size_t q = 0; q + 4 <= cmd.Vertices.size(); q += 4)
        {
            const DrawVertex* v = &cmd.Vertices[q];
            // Casts drop the fraction: a quad from 48.5 to 108.5 gets X = 48 and W = 60. One that
            // comes out with no width or height is skipped below.
            Blit b{static_cast<int>(v[0].Position.X),
                   static_cast<int>(v[0].Position.Y),
                   static_cast<int>(v[2].Position.X - v[0].Position.X),
                   static_cast<int>(v[2].Position.Y - v[0].Position.Y),
                   {}};
            if (b.W <= 0 || b.H <= 0)
                continue;
            const Color t = v[0].Tint;
            for (int y = 0; y < b.H; ++y)
                for (int x = 0; x < b.W; ++x)
                {
                    float c[4] = {1, 1, 1, 1};
                    if (image)
                    {
                        // Samples at the pixel's centre, nearest texel. With 60 pixels across a
                        // full 64-texel picture, x = 0 gives 0.53, texel 0, and x = 59 gives
                        // 63.47, texel 63. The clamp keeps a coordinate of exactly 1 on the last
                        // texel.
                        float u = v[0].UV.X + (v[2].UV.X - v[0].UV.X) * (x + 0.5f) / b.W;
                        float w = v[0].UV.Y + (v[2].UV.Y - v[0].UV.Y) * (y + 0.5f) / b.H;
                        int tx = std::clamp(static_cast<int>(u * image->Width), 0, image->Width - 1);
                        int ty = std::clamp(static_cast<int>(w * image->Height), 0, image->Height - 1);
                        const uint8_t* p = &image->Pixels[(static_cast<size_t>(ty) * image->Width + tx) * 4];
                        for (int k = 0; k < 4; ++k)
                            c[k] = p[k] / 255.0f;
                    }
                    const float tint[4] = {t.R, t.G, t.B, t.A};
                    uint32_t px = 0;
                    // Packs red in the low byte and alpha in the top one, rounding to nearest. A
                    // byte of 200 under a 0.9 alpha tint becomes 180.
                    for (int k = 0; k < 4; ++k)
                        px |= static_cast<uint32_t>(c[k] * tint[k] * 255 + 0.5f) << (8 * k);
                    b.Pixels.push_back(px);
                }
            blits.push_back(std::move(b));
        }
    }
    const int width = 540, height = 960;
    std::vector<uint32_t> frame(static_cast<size_t>(width) * height);
    for (auto _ : state)
    {
        std::fill(frame.begin(), frame.end(), 0xff000000u);
        for (const Blit& b : blits)
        {
            int x0 = std::max(0, b.X), y0 = std::max(0, b.Y);
            int x1 = std::min(width, b.X + b.W), y1 = std::min(height, b.Y + b.H);
            for (int y = y0; y < y1; ++y)
            {
                uint32_t* d = &frame[static_cast<size_t>(y) * width];
                const uint32_t* s = &b.Pixels[static_cast<size_t>(y - b.Y) * b.W - b.X];
                for (int x = x0; x < x1; ++x)
                {
                    uint32_t sp = s[x], dp = d[x], a = sp >> 24;
                    // Red and blue sit 16 bits apart, so one multiplication blends both, and green
                    // goes alone. The shift stands in for a division by 255: 200 over 0 at alpha
                    // 180 gives 36000 >> 8 = 140. When the source is darker the unsigned
                    // difference wraps, and the addition and mask bring it back into range.
                    uint32_t srb = sp & 0xff00ff, sg = sp & 0xff00, drb = dp & 0xff00ff, dg = dp & 0xff00;
                    uint32_t rb = (drb + (((srb - drb) * a) >> 8)) & 0xff00ff;
                    uint32_t g = (dg + (((sg - dg) * a) >> 8)) & 0xff00;
                    d[x] = 0xff000000u | rb | g;
                }
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["quads"] = static_cast<double>(blits.size());
}
BENCHMARK(BM_AnchorPlainCScene)->Unit(benchmark::kMillisecond);

// As above with every label's text changing each frame (counters, timers): the labels are laid out again.
void BM_FrameWithChangingLabels(benchmark::State& state)
{
    BusyScreen screen;
    screen.BuildList();
    int frame = 0;
    for (auto _ : state)
    {
        // A new number each frame makes every label's text differ from the one it holds.
        ++frame;
        for (Text* label : screen.labels)
            label->SetText("Gold " + std::to_string(frame) + "K Щит 宝箱");
        screen.BuildList();
        screen.renderer->Render(screen.list, Color::Black());
        screen.renderer->Present();
    }
}
BENCHMARK(BM_FrameWithChangingLabels)->Unit(benchmark::kMillisecond);

} // namespace
