#include "HeadlessGame.h"

#include "engine/app/Application.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/composition/GameBootstrap.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

using namespace Engine;

namespace
{

// A whole-game headless run, until a player bot walks the levels: the game starts (null renderer), then
// every room background and every card picture is shown for a frame, as walking every room and meeting
// every card would show them, and the first picture is shown again at the end (read back if it was let
// go). Returns 0 when every picture showed.
int WalkEveryPicture(bool withBudget)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cv_bench_memory_" + std::to_string(getpid()));
    int failures = 0;
    {
        Application app(BenchSupport::HeadlessGameOptions("MemoryBench", data));
        if (!BenchSupport::StartGame(app) || !BenchSupport::RunUntilStartedUp(app, std::chrono::seconds(20)))
            return 1;
        if (!withBudget)
            TextureRegistry::Main().SetBudget(0);
        Image& shown = app.CreateCanvas("walk", 100).Object().CreateChild("picture").AddComponent<Image>();
        shown.Transform().Stretch();
        std::vector<std::string> keys = app.Catalog().SpriteKeysIn("images/rooms");
        for (const std::string& key : app.Catalog().SpriteKeysIn("images/cards"))
            keys.push_back(key);
        keys.push_back(keys.front());
        for (const std::string& key : keys)
        {
            Sprite sprite = app.Catalog().GetSprite(key);
            failures += sprite.IsValid() ? 0 : 1;
            shown.SetSprite(sprite);
            app.RunFrame();
            const TextureImage* image = TextureRegistry::Main().Find(sprite.Texture);
            failures += image && !image->Pixels.empty() ? 0 : 1;
        }
        app.Shutdown();
    }
    std::filesystem::remove_all(data);
    return failures == 0 ? 0 : 2;
}

// Peak resident memory of that run, in a child process of its own so that the peak is the run's. Argument
// 0 keeps every decoded picture, as the game once did; 1 runs with the game's picture budget.
void BM_WholeGamePeakMemory(benchmark::State& state)
{
    double peakMb = 0;
    for (auto _ : state)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(WalkEveryPicture(state.range(0) != 0));
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
        {
            state.SkipWithError("the walk did not end well");
            break;
        }
        peakMb = std::max(peakMb, usage.ru_maxrss / 1024.0);
    }
    state.counters["peak_mb"] = peakMb;
    state.counters["budget_mb"] =
        state.range(0) != 0 ? static_cast<double>(Cindervault::GameBootstrap::PictureMemoryBudget) / (1 << 20)
                            : 0;
}
BENCHMARK(BM_WholeGamePeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
