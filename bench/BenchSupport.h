#pragma once

// What the benchmarks of the assembled game do around their measure: start the game or skip the run, a
// fresh data folder, a window hidden and its out-animation run.
#include "HeadlessGame.h"

#include "engine/async/Scheduler.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace BenchSupport
{

// Starts the game and runs it to the end of its start-up; when it cannot, the run is skipped with the reason
// and false comes back.
inline bool StartOrSkip(benchmark::State& state, Engine::Application& app,
                        std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    if (!StartGame(app))
    {
        state.SkipWithError("the game did not start");
        return false;
    }
    if (!RunUntilStartedUp(app, limit))
    {
        state.SkipWithError("the game did not start: its start-up did not complete");
        return false;
    }
    return true;
}

// A data folder of its own under the temporary folder, named after name and the moment.
inline std::filesystem::path FreshFolder(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string(name) + "_" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Hides the window as the game hides it and runs the frames its out-animation takes, so that the next show
// starts from a settled screen.
inline void HideAndSettle(Engine::Application& app, Cindervault::UI::UIManager& manager,
                          Cindervault::GlobalEnums::WindowType window, int frames = 120)
{
    Engine::Scheduler::Current().Start(manager.HideWindow(window));
    for (int i = 0; i < frames; ++i)
        app.RunFrame();
}

} // namespace BenchSupport
