// The player bot's speed: a level played whole, in game seconds per wall second at the game's 1/60 s frame
// on the null renderer, and the cost of one frame of the game while a battle runs.
#include "AutoplaySession.h"
#include "PlayerBot.h"
#include "StartingHero.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include <time.h>

namespace
{

using namespace Autoplay;

// The main thread's own processor time: on a shared machine a frame's wall time holds the waits for a core.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A folder of its own, readied with a hero past the tutorials at level 1's entrance.
struct HeroFolder
{
    std::filesystem::path Path;
    AutoplaySession::Settings Settings;

    explicit HeroFolder(std::uint64_t seed)
        : Path(std::filesystem::temp_directory_path() /
               ("cv_bench_autoplay_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::remove_all(Path);
        Settings.Seed = seed;
        Settings.AssetsDir = std::filesystem::path(CV_SOURCE_DIR) / "assets";
        Settings.DataDir = Path;
    }
    ~HeroFolder() { std::filesystem::remove_all(Path); }
    bool Prepare() { return PrepareHeroAtLevel(Settings, 1); }
};

// Level 1 from its entrance to its exit. Counters: game seconds per wall second of the whole run (the bot's
// own decisions included), the same per second of the main thread's processor time, the average frame, the
// rooms and the game time.
void BM_BotPlaysLevelOne(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        HeroFolder folder(static_cast<std::uint64_t>(state.range(0)));
        if (!folder.Prepare())
        {
            state.SkipWithError("the game did not start");
            return;
        }
        state.ResumeTiming();
        AutoplaySession session(folder.Settings);
        PlayerBot bot(
            session, PlayerBot::Settings{.Seed = folder.Settings.Seed, .Goal = {BotGoal::Kind::Level, 1, 0}});
        // Over the same span as the report's wall time: from the bot's start to its end.
        const double cpuBefore = ThreadCpuSeconds();
        const BotReport report = bot.Run();
        const double cpuSeconds = ThreadCpuSeconds() - cpuBefore;
        // A run that ends early still gives the speed of what it played; the label says how it ended.
        if (report.Outcome != "goal reached")
            state.SetLabel("the bot did not finish the level: " + report.Outcome);
        state.counters["speed_x"] = report.WallSeconds > 0 ? report.GameSeconds / report.WallSeconds : 0;
        state.counters["frames_speed_x"] =
            report.FramesWallSeconds > 0 ? report.GameSeconds / report.FramesWallSeconds : 0;
        // The main thread's own processor time: what the speed would be on a machine with a core to spare.
        state.counters["cpu_speed_x"] = cpuSeconds > 0 ? report.GameSeconds / cpuSeconds : 0;
        state.counters["frame_us"] = report.Frames > 0 ? report.FramesWallSeconds * 1e6 / report.Frames : 0;
        state.counters["game_s"] = report.GameSeconds;
        state.counters["rooms"] = static_cast<double>(report.Rooms.size());
    }
}
BENCHMARK(BM_BotPlaysLevelOne)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

// One frame of the game during the battles of level 1 as the bot plays them (the bot's decisions between
// the frames are not timed). Frames outside a battle are played but not counted. draw_list 0 is the frame as
// the bot plays it, 1 with the list of what to draw built as a renderer would need it.
void BM_BattleFrame(benchmark::State& state)
{
    HeroFolder folder(3);
    folder.Settings.BuildsDrawList = state.range(0) != 0;
    if (!folder.Prepare())
    {
        state.SkipWithError("the game did not start");
        return;
    }
    AutoplaySession session(folder.Settings);
    PlayerBot bot(session, PlayerBot::Settings{.Seed = 3, .Goal = {BotGoal::Kind::Level, 99, 0}});
    bot.Begin();
    double cpu = 0;
    for (auto _ : state)
    {
        while (!bot.IsInBattle())
            if (!bot.Tick())
            {
                state.SkipWithError("the run ended before the battles did");
                return;
            }
        const double before = session.FramesWallSeconds(), cpuBefore = ThreadCpuSeconds();
        bot.Tick();
        state.SetIterationTime(session.FramesWallSeconds() - before);
        cpu += ThreadCpuSeconds() - cpuBefore;
    }
    bot.End();
    // The bot's decisions are in this one, not in the timed frames.
    state.counters["cpu_with_bot_us"] = cpu * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleFrame)
    ->ArgName("draw_list")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

// One frame of the game with nothing going on: level 1's entrance shown and settled (the fades and the
// HUD's entrances done), no input, on the null renderer at the 1/60 s step; draw_list as above.
void BM_QuietRoomFrame(benchmark::State& state)
{
    HeroFolder folder(1);
    folder.Settings.BuildsDrawList = state.range(0) != 0;
    if (!folder.Prepare())
    {
        state.SkipWithError("the game did not start");
        return;
    }
    AutoplaySession session(folder.Settings);
    PlayerBot bot(session, PlayerBot::Settings{.Seed = 1, .Goal = {BotGoal::Kind::Level, 1, 0}});
    if (!bot.WaitForStartUp())
    {
        state.SkipWithError("the start-up did not end");
        return;
    }
    session.AdvanceSeconds(10);
    double cpu = 0;
    for (auto _ : state)
    {
        const double before = session.FramesWallSeconds(), cpuBefore = ThreadCpuSeconds();
        session.Step();
        state.SetIterationTime(session.FramesWallSeconds() - before);
        cpu += ThreadCpuSeconds() - cpuBefore;
    }
    state.counters["cpu_us"] = cpu * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuietRoomFrame)
    ->ArgName("draw_list")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
