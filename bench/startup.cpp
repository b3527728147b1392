#include "HeadlessGame.h"

#include "engine/app/Application.h"
#include "engine/render/TextureRegistry.h"
#include "game/composition/GameBootstrap.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Engine;

namespace
{

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the application's construction to its first frame and to the room shown (the start-up flow done:
// tables, player, UI, the loading screen's notices accepted at once and its quotes and level name skipped
// by taps, the room background, the screen faded out), headless with the null renderer, warm disk; frames
// run as fast as they come, so the fixed waits of the screen count in frames, not in their seconds.
// Argument 0 starts over a fresh data folder (a first start, with the privacy window), 1 over the folder the
// previous run left (a return).
void BM_StartUp(benchmark::State& state)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cv_bench_startup_" + std::to_string(state.range(0)));
    std::filesystem::remove_all(data);
    double firstFrame = 0, roomShown = 0, frames = 0, gameSeconds = 0;
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            std::filesystem::remove_all(data);
        const Clock::time_point launch = Clock::now();
        Application app(BenchSupport::HeadlessGameOptions("StartUpBench", data));
        if (!BenchSupport::StartGame(app))
        {
            state.SkipWithError("the game did not start");
            break;
        }
        firstFrame += MsSince(launch);
        const bool started = BenchSupport::RunUntilStartedUp(app, std::chrono::seconds(10));
        roomShown += MsSince(launch);
        frames += app.FrameCount();
        gameSeconds += app.Clock().UnscaledTime();
        if (!started)
            state.SkipWithError("the start-up flow did not end");
        state.PauseTiming();
        app.Shutdown();
        TextureRegistry::Main() = TextureRegistry{}; // the next run decodes its pictures afresh
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame / static_cast<double>(state.iterations());
    state.counters["room_shown_ms"] = roomShown / static_cast<double>(state.iterations());
    // The screen's own waits (its least showing time, the fades) pass in frames here; on a phone they are
    // seconds of the clock, so a start-up is the longer of this figure and its work.
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Leaves in data what a first start leaves: the privacy window answered, the profile made, the first room.
bool PrepareReturningPlayer(const std::filesystem::path& data)
{
    std::filesystem::remove_all(data);
    bool started = false;
    {
        Application app(BenchSupport::HeadlessGameOptions("Cindervault", data));
        started =
            BenchSupport::StartGame(app) && BenchSupport::RunUntilStartedUp(app, std::chrono::seconds(30));
        app.Shutdown();
    }
    TextureRegistry::Main() = TextureRegistry{};
    return started;
}

// Runs the shipped program headless over data and reads its log until the start-up ends; the milliseconds
// from the spawn to the line, or a negative number when it failed or took longer than the limit.
double MsFromSpawnToStarted(const std::filesystem::path& data)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string binary = CV_GAME_BINARY, dataArg = data.string();
    const std::string assets = (std::filesystem::path(CV_SOURCE_DIR) / "assets").string();
    std::vector<std::string> args = {binary, "--headless", "--data-dir", dataArg,  "--assets",
                                     assets, "--lang",     "en",         "--seed", "1"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const Clock::time_point launch = Clock::now();
    const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double result = -1;
    if (spawned == 0)
    {
        std::string log;
        const Clock::time_point giveUp = launch + std::chrono::seconds(30);
        while (Clock::now() < giveUp)
        {
            pollfd wait{pipeEnds[0], POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
            if (got <= 0)
                break; // the program ended
            log.append(chunk, static_cast<size_t>(got));
            if (log.find("The game has started") != std::string::npos)
            {
                result = MsSince(launch);
                break;
            }
            if (log.find("The start-up ended at") != std::string::npos)
                break;
        }
        // Asked to quit as the system asks it; its own save on the way out is not start-up.
        kill(child, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && waitpid(child, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (waitpid(child, &status, WNOHANG) == 0)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    close(pipeEnds[0]);
    return result;
}

// The shipped program from its spawn to the log line of its start-up's end (the first frame in which the
// room takes a player's input), for a returning player, headless (virtual time, the offscreen software
// renderer drawing every frame); the process's loading, linking and static set-up are in it, its quitting
// is not.
void BM_StartUpProcess(benchmark::State& state)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "cv_bench_startup_process";
    if (!PrepareReturningPlayer(data))
    {
        state.SkipWithError("the first start could not be prepared");
        return;
    }
    for (auto _ : state)
    {
        const double ms = MsFromSpawnToStarted(data);
        if (ms < 0)
        {
            state.SkipWithError("the program did not report the end of its start-up");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUpProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
