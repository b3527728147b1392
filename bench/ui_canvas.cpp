// Cost of a frame's UI work on a busy screen: layout, draw-list building and hit-testing.
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace
{

// Reports any character as found, with sizes that scale only with the font size, so text costs
// here involve no font file. At size 20 a glyph advances 10 and stands 14 high.
class MonoFont : public Engine::IFontProvider
{
public:
    Engine::FontMetrics Metrics(float s, Engine::FontStyle) override { return {0.8f * s, 0.2f * s, s}; }
    Engine::Glyph GetGlyph(char32_t, float s, Engine::FontStyle) override
    {
        Engine::Glyph g;
        g.Found = true;
        g.Atlas = 1;
        g.Width = g.Advance = 0.5f * s;
        g.Height = g.BearingY = 0.7f * s;
        return g;
    }
    float Kerning(char32_t, char32_t, float, Engine::FontStyle) override { return 0; }
};

// Ten rows of twenty cards, each a frame image, an art image and a two-line label.
struct BusyScreen
{
    // The labels are given this object's address. Members are destroyed in reverse order, so
    // declaring it before Scene keeps it alive until the labels are gone.
    MonoFont Font;
    Engine::Scene Scene;
    Engine::Canvas* Canvas = nullptr;

    BusyScreen()
    {
        auto& root = Scene.CreateObject("canvas");
        Canvas = &root.AddComponent<Engine::Canvas>();
        for (int r = 0; r < 10; ++r)
        {
            auto& row = root.CreateChild("row");
            row.Transform().SetSizeDelta({1080, 180});
            // The step equals the row height, so the rows abut without overlapping: offsets run
            // from -800 for the first to 820 for the tenth.
            row.Transform().SetAnchoredPosition({0, -800.0f + r * 180});
            row.AddComponent<Engine::HorizontalLayoutGroup>();
            for (int c = 0; c < 20; ++c)
            {
                auto& card = row.CreateChild("card");
                card.AddComponent<Engine::Image>();
                // Twenty cards at 50 ask for 1000 of the row's 1080.
                card.AddComponent<Engine::LayoutElement>().SetPreferredWidth(50);
                auto& art = card.CreateChild("art");
                art.AddComponent<Engine::Image>();
                auto& label = card.CreateChild("label").AddComponent<Engine::Text>();
                label.SetFontProvider(&Font);
                label.SetText("<b>Card</b> <color=red>12</color> damage");
            }
        }
    }
};

void BM_CanvasLayoutAndDraw(benchmark::State& state)
{
    BusyScreen screen;
    Engine::DrawList list;
    for (auto _ : state)
    {
        // One list serves the whole loop, so it is emptied before each build; layout comes before
        // drawing so that the list is built from the current rectangles.
        list.Clear();
        screen.Canvas->UpdateLayout();
        screen.Canvas->BuildDrawList(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BM_CanvasLayoutAndDraw);

void BM_EventSystemFrameWithDrag(benchmark::State& state)
{
    BusyScreen screen;
    Engine::EventSystem events(screen.Scene);
    float x = 100;
    // Pressed once and never released, so pointer 0 stays down through the timed moves.
    events.InjectPointerDown(0, {x, 500});
    events.Update();
    for (auto _ : state)
    {
        // Sweeps right in steps of 7 and wraps once past 1000: 100, 107, up to 1003, then 100
        // again.
        x = x > 1000 ? 100 : x + 7;
        events.InjectPointerMove(0, {x, 500});
        events.Update();
    }
}
BENCHMARK(BM_EventSystemFrameWithDrag);

void BM_RichTextLayout(benchmark::State& state)
{
    MonoFont font;
    // Parsed once outside the loop, which leaves the markup's parsing out of the timing.
    auto runs = Engine::RichText::Parse(
        "The <b>ember knight</b> strikes for <color=#FF8800>12</color> damage and <i>burns</i> the "
        "enemy for three turns; every card in the <size=120%>pouch</size> costs one less.");
    Engine::TextLayoutSettings settings;
    settings.BoxSize = {600, 300};
    settings.AutoSize = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextLayout::Layout(runs, settings, font).Characters.size());
}
BENCHMARK(BM_RichTextLayout);

} // namespace
