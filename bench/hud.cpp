#include "BenchSupport.h"

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
namespace CV = Cindervault;
using CV::GlobalEnums::PanelType;

namespace
{

// The game started headless on the null renderer, on a frame clock of 1/60 s, with the hero's strip and
// the battle cards panel up over a deck of five strikes.
struct BattleHud
{
    std::filesystem::path Data = std::filesystem::temp_directory_path() / "cv_bench_hud";
    std::unique_ptr<Application> App;
    CV::UI::BattleCardsPanel* Panel = nullptr;

    explicit BattleHud(benchmark::State& state)
    {
        std::filesystem::remove_all(Data);
        App = std::make_unique<Application>(BenchSupport::HeadlessGameOptions("HudBench", Data));
        if (!BenchSupport::StartOrSkip(state, *App, std::chrono::seconds(10)))
            return;
        App->Clock().SetVirtual(true, 1.0 / 60);
        Container& container = App->GetContainer();
        container.Resolve<CV::GameLogic::Player::PlayerCards>().DeckCardsId() = {1, 1, 1, 1, 1};
        auto& ui = container.Resolve<CV::UI::UIManager>();
        Forget(ui.ShowPanel(PanelType::TopPlayerPanel));
        Forget(ui.ShowPanel(PanelType::BattleCardsPanel));
        Frames(180);
        Panel = ui.GetPanel<CV::UI::BattleCardsPanel>();
        if (!Panel || !Panel->Turn())
            state.SkipWithError("the battle cards panel is not up");
    }
    ~BattleHud()
    {
        if (App)
            App->Shutdown();
        std::filesystem::remove_all(Data);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            App->RunFrame();
    }
};

// One frame of the game with the battle HUD up while turns go round: End Turn pressed once the hand is
// drawn, the monster's turn answered at once, so the frames hold the draws, the discards and a reshuffle
// of the discard pile every other turn. Counters: the turns played and the reshuffles among them.
void BM_FrameWithBattleHud(benchmark::State& state)
{
    BattleHud hud(state);
    if (!hud.Panel)
        return;
    auto& bus = hud.App->GetContainer().Resolve<SignalBus>();
    const auto& parts = hud.Panel->GetParts();
    int turns = 0, reshuffles = 0;
    bool wasShuffling = false;
    for (auto _ : state)
    {
        hud.App->RunFrame();
        CV::UI::BattleCardsTurn& turn = *hud.Panel->Turn();
        if (turn.IsShuffling() && !wasShuffling)
            ++reshuffles;
        wasShuffling = turn.IsShuffling();
        if (turn.IsPlayerTurnStarted() && !parts.EndTurnButton->IsLocked() && turn.Hand().size() == 3)
        {
            parts.EndTurnButton->Object().GetComponent<Button>()->Press();
            ++turns;
        }
        else if (!turn.IsPlayerTurnStarted() && parts.EnemyTurnLabel->ActiveSelf())
            bus.Fire(CV::GameEvents::MonsterTurnEndedSignal());
    }
    state.counters["turns"] = turns;
    state.counters["reshuffles"] = reshuffles;
}
BENCHMARK(BM_FrameWithBattleHud)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The inventory strip filling its backpack tab from a full saved backpack, as at start-up: the tab's row is
// rebuilt from the saved container (a card taken out by the game), to the last card laid in its row.
void BM_BottomPanelFillFromFullBackpack(benchmark::State& state)
{
    BattleHud hud(state);
    if (!hud.Panel)
        return;
    Container& container = hud.App->GetContainer();
    auto& cards = container.Resolve<CV::GameLogic::Player::PlayerCards>();
    auto& inventory = cards.GetInventorySaveData();
    using Inventory = CV::SaveLoadLogic::InventorySaveDataExtensions;
    const int capacity = static_cast<int>(state.range(0));
    Inventory::SetContainerMaxCards(inventory, CV::GlobalEnums::DropZoneType::Backpack, capacity);
    Inventory::ClearCards(inventory, CV::GlobalEnums::DropZoneType::Backpack);
    for (int i = 0; i < capacity; ++i)
        Inventory::AddCard(inventory, CV::GlobalEnums::DropZoneType::Backpack,
                           CV::GlobalEnums::CardType::Junk, 1);
    auto* panel = container.Resolve<CV::UI::UIManager>().GetPanel<CV::UI::BottomCardsPanel>();
    if (!panel)
    {
        state.SkipWithError("the inventory strip is not up");
        return;
    }
    auto& bus = container.Resolve<SignalBus>();
    auto* zone = panel->GetParts().TabController->GetTabDropZoneControllerByType(
        CV::GlobalEnums::DropZoneType::Backpack);
    int frames = 0;
    for (auto _ : state)
    {
        bus.Fire(CV::GameEvents::CardForceRemovedSignal(CV::GlobalEnums::DropZoneType::Backpack,
                                                        CV::GlobalEnums::CardType::Junk, 1));
        while (zone->CardsCount < capacity && frames < 100000)
        {
            hud.App->RunFrame();
            ++frames;
        }
        hud.App->RunFrame();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BottomPanelFillFromFullBackpack)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
