#include "engine/app/ScreenFontProvider.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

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

    TextureRegistry textures;
    FontSystem fonts{{}, textures};
    ScreenFontProvider labelFonts{fonts};
    Scene scene;
    Canvas* canvas = nullptr;
    std::vector<Text*> labels;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen({540, 960}, textures);
    DrawList list;

    BusyScreen()
    {
        GameObject& root = scene.CreateObject("canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({540, 960});
        labelFonts.SetScale(canvas->ScaleFactor());
        Sprite art;
        art.Texture = textures.Register(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200), "art");
        art.Region = {0, 0, 64, 64};
        art.TextureSize = {64, 64};
        for (int i = 0; i < Images; ++i)
        {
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
            text.SetText("Gold 12.5K <b>+" + std::to_string(i) + "</b> Щит 宝箱");
            labels.push_back(&text);
        }
    }

    static GameObject& Place(GameObject& parent, std::string name, int x, int y, int w, int h)
    {
        GameObject& o = parent.CreateChild(std::move(name));
        o.Transform().SetAnchors({0, 0}, {0, 0});
        o.Transform().SetPivot({0, 0});
        o.Transform().SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
        o.Transform().SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        return o;
    }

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
        screen.BuildList();
        benchmark::DoNotOptimize(screen.list.Commands().data());
    }
}
BENCHMARK(BM_FrameLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The whole drawing side of a frame, software-rendered at 540 x 960.
void BM_FrameLayoutDrawListAndRender(benchmark::State& state)
{
    BusyScreen screen;
    screen.BuildList();
    for (auto _ : state)
    {
        screen.BuildList();
        screen.renderer->Render(screen.list, Color::Black());
        screen.renderer->Present();
    }
}
BENCHMARK(BM_FrameLayoutDrawListAndRender)->Unit(benchmark::kMillisecond);

// As above with every label's text changing each frame (counters, timers): the labels are laid out again.
void BM_FrameWithChangingLabels(benchmark::State& state)
{
    BusyScreen screen;
    screen.BuildList();
    int frame = 0;
    for (auto _ : state)
    {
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
