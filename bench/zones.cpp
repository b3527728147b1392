// Cost of one pointer move while a card is dragged over a zone that holds 40 cards: the card follows the
// finger and the placeholder finds its place among the zone's cards.
#include "engine/assets/AssetCatalog.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/foundation/signals/CardSignals.h"

#include <benchmark/benchmark.h>

namespace
{

namespace Zones = Cindervault::GameLogic;
namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;

// Stands in for real fonts so no font file is read. Each character and style gives a found glyph
// of the same shape, and kerning is zero, so a label's width depends only on its length and size.
// At size 20 a glyph advances 10 and is 14 high, and the metrics are 16, 4 and 20.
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

// Adds nothing to its base but the inherited constructors; it exists to be the card class that
// CardViewTemplate::Build takes as its template argument.
class BenchCard : public Cards::CardBase
{
public:
    using CardBase::CardBase;
};

// A 1080-wide canvas with one row zone of 40 card views (card scale 0.25) and a 41st card being dragged.
struct DragOverFullRow
{
    // Shares its name with the namespace alias above. In Cards::CardViewTemplate the name before
    // :: is looked up among namespaces, types and templates only, so this constant does not hide
    // the alias there.
    static constexpr int Cards = 40;

    // Declared before the scene, so it is destroyed after the labels that may use it.
    MonoFont Font;
    Engine::AssetCatalog Catalog;
    Engine::SignalBus Bus;
    Engine::Scene Scene;
    Engine::Canvas* Canvas = nullptr;
    Zones::DragAndDropManager* Manager = nullptr;
    Zones::DropZoneController* Zone = nullptr;
    Zones::DraggableCardController* Dragged = nullptr;

    DragOverFullRow()
    {
        // The default is process-wide and points into this object, so only one fixture may be
        // alive at a time: the destructor of one would take the font from the other.
        Engine::Text::SetDefaultFontProvider(&Font);
        Bus.DeclareSignal<Cindervault::GameEvents::CardBeginDragSignal>();
        Bus.DeclareSignal<Cindervault::GameEvents::CardEndDragSignal>();
        Bus.DeclareSignal<Cindervault::GameEvents::CardChangedZoneSignal>().OptionalSubscriber();
        auto& root = Scene.CreateObject("Canvas");
        root.Transform().SetSizeDelta({1080, 1920});
        Canvas = &root.AddComponent<Engine::Canvas>();
        Canvas->SetScreenSize({1080, 1920});
        Engine::GameObject& board = root.CreateChild("Board");
        board.Transform().SetAnchors({0, 0}, {1, 1});
        board.Transform().SetSizeDelta({0, 0});

        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::Backpack;
        // One more than the row's 40, because the dragged card is added to the same zone: 41 in
        // all.
        settings.MaxCardsAmount = Cards + 1;
        settings.SupportedCardTypes = {CardType::Armor};
        settings.CardScale = {0.25f, 0.25f};
        Zone = &Zones::DropZoneTemplate::Build(board, {"Backpack", {0, 800, 1080, 300}, 2}, settings);

        Engine::GameObject& layer = root.CreateChild("DragAndDrop");
        Engine::GameObject& idle = layer.CreateChild("PlaceholderParent");
        idle.SetActive(false);
        Engine::GameObject& placeholderObject = idle.CreateChild("Placeholder");
        auto& placeholder = placeholderObject.AddComponent<Zones::DraggableCardPlaceholder>(&idle, nullptr);
        // The manager has to exist before the zone and the cards get their services, as both are
        // handed it.
        Manager = &layer.AddComponent<Zones::DragAndDropManager>(&placeholder);
        Manager->SetServices(Bus, nullptr);
        Zone->SetServices(Bus, *Manager, nullptr);

        // Runs 41 times: 0 to 39 fill the row, and card 40, the last one added, becomes the
        // dragged card.
        for (int i = 0; i <= Cards; ++i)
        {
            Engine::GameObject& card =
                Cards::CardViewTemplate::Build<BenchCard>(Zone->DropZoneRoot(), CardType::Armor, &Catalog);
            card.Transform().SetSizeDelta({Cards::CardViewTemplate::Width, Cards::CardViewTemplate::Height});
            auto& group = card.AddComponent<Engine::CanvasGroup>();
            auto& drag = card.AddComponent<Zones::DraggableCardController>(&group);
            drag.SetServices(&Bus, Manager);
            drag.Initialize(DropZoneType::Backpack, CardType::Armor);
            Zone->AddCard(card.Transform());
            if (i == Cards)
                Dragged = &drag;
        }
        // Places the cards once before any drag; the frame benchmark reads the dragged card's
        // position to know where to press.
        Canvas->UpdateLayout();
    }
    ~DragOverFullRow() { Engine::Text::SetDefaultFontProvider(nullptr); }
};

// The drag handler alone: the card follows the finger and the placeholder takes its new index.
void BM_DragMoveOverFortyCardZone(benchmark::State& state)
{
    DragOverFullRow row;
    Engine::PointerEventData event;
    // No event system runs in this benchmark, so the event is filled in by hand.
    event.PointerDrag = &row.Dragged->Object();
    event.Position = {540, 950};
    row.Dragged->OnBeginDrag(event);
    float x = 20;
    for (auto _ : state)
    {
        // Sweeps the pointer across the canvas in steps of 13: 33, 46 and so on up to 1073, then
        // back to 20, which makes 82 positions a round. The moving x keeps the placeholder from
        // being asked for the same place each time.
        x = x > 1060 ? 20 : x + 13;
        event.Position = {x, 950};
        row.Dragged->OnDrag(event);
        benchmark::DoNotOptimize(row.Manager->DraggedCardInitialIndex);
    }
    state.counters["cards"] = DragOverFullRow::Cards;
}
BENCHMARK(BM_DragMoveOverFortyCardZone);

// One frame's share of a move as the game runs it: the event system's hit test and drag dispatch, then the
// row laid out again around the moved placeholder.
void BM_DragMoveFrameOverFortyCardZone(benchmark::State& state)
{
    DragOverFullRow row;
    Engine::EventSystem events(row.Scene);
    const Engine::Vec2 start = row.Dragged->Transform().WorldPosition();
    events.InjectPointerDown(0, start);
    events.Update();
    // Four moves of 10, each with its own update, take the pointer 40 away from the press, which
    // has to be enough for the event system to begin a drag.
    for (int i = 1; i <= 4; ++i)
    {
        events.InjectPointerMove(0, {start.X, start.Y - 10.0f * i});
        events.Update();
    }
    // Without this check a press that never became a drag would still give a time, but for plain
    // pointer moves.
    if (!row.Manager->IsDraggingNow())
    {
        state.SkipWithError("the drag did not start");
        return;
    }
    float x = 20;
    for (auto _ : state)
    {
        x = x > 1060 ? 20 : x + 13;
        events.InjectPointerMove(0, {x, 950});
        events.Update();
        // Part of the timed work, since a moved placeholder shifts its neighbours only when the
        // row is laid out again.
        row.Canvas->UpdateLayout();
    }
    state.counters["cards"] = DragOverFullRow::Cards;
}
BENCHMARK(BM_DragMoveFrameOverFortyCardZone);

} // namespace
