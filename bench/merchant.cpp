// The merchant's window in the assembled game, headless on the null renderer: the frames and time from the
// merchant's "shop" reply (the window's request) to the last offer of the largest seller shown in the buy
// row, the offers spawning one after another (counters first_frames/first_ms for the first request, which
// builds the window; later requests in the loop).
#include "BenchSupport.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "game/battle/cards/CardBase.h"
#include "game/data/NpcShopConfigStorage.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

namespace UI = Cindervault::UI;
using Cindervault::GlobalEnums::WindowType;

// The shipped seller with the most offers, and their number (sellers are numbered below 1000).
std::pair<int, int> LargestSeller(const Cindervault::Storages::NpcShopConfigStorage& shops)
{
    std::pair<int, int> largest{-1, 0};
    for (int seller = 0; seller < 1000; ++seller)
        if (const int count = static_cast<int>(shops.GetShopConfigsById(seller).size());
            count > largest.second)
            largest = {seller, count};
    return largest;
}

struct Shown
{
    int Frames = 0;
    double Milliseconds = 0;
};

// Frames from the request until the window is shown with every offer in its row.
Shown RequestAndWaitForLastOffer(Engine::Application& app, UI::UIManager& manager, int seller, int offers)
{
    const auto start = std::chrono::steady_clock::now();
    Engine::Scheduler::Current().Start(manager.ShowWindow(
        WindowType::NpcMerchantShopWindow, std::make_shared<UI::NpcMerchantShopWindowArgs>(seller)));
    Shown shown;
    auto done = [&]
    {
        auto* window = manager.GetWindow<UI::NpcMerchantShopWindow>();
        if (!window || !window->IsShown())
            return false;
        const auto cards = window->GetParts().TabController->GetParts().BuyTab->OfferCards();
        return static_cast<int>(cards.size()) == offers && cards.back()->Object().ActiveInHierarchy();
    };
    while (shown.Frames < 1200)
    {
        app.RunFrame();
        ++shown.Frames;
        if (done())
            break;
    }
    shown.Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return shown;
}

// Closed as the game closes it: nothing bought lies in the row.
void Close(Engine::Application& app, UI::UIManager& manager)
{
    BenchSupport::HideAndSettle(app, manager, WindowType::NpcMerchantShopWindow);
}

void BM_MerchantReplyToLastOfferShown(benchmark::State& state)
{
    const auto folder = BenchSupport::FreshFolder("cv_bench_merchant_game");
    {
        Engine::Application app(BenchSupport::HeadlessGameOptions("Cindervault", folder));
        if (!BenchSupport::StartOrSkip(state, app))
            return;
        auto& ioc = app.GetContainer();
        const auto [seller, offers] =
            LargestSeller(ioc.Resolve<Cindervault::Storages::NpcShopConfigStorage>());
        if (seller < 0)
        {
            state.SkipWithError("no seller in the shipped table");
            return;
        }
        auto& manager = ioc.Resolve<UI::UIManager>();
        const Shown first = RequestAndWaitForLastOffer(app, manager, seller, offers);
        Close(app, manager);
        int frames = 0;
        for (auto _ : state)
        {
            const Shown shown = RequestAndWaitForLastOffer(app, manager, seller, offers);
            frames = shown.Frames;
            state.SetIterationTime(shown.Milliseconds / 1000);
            state.PauseTiming();
            Close(app, manager);
            state.ResumeTiming();
        }
        state.counters["first_frames"] = first.Frames;
        state.counters["first_ms"] = first.Milliseconds;
        state.counters["frames"] = frames;
        state.SetLabel("seller " + std::to_string(seller) + ", " + std::to_string(offers) + " offers");
        app.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_MerchantReplyToLastOfferShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
