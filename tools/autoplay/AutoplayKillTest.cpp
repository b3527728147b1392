// The bot's command killed outright (SIGKILL) at random moments and started again over the same folder:
// every save it leaves is readable and no later one is behind an earlier one, and the run goes on from
// where the saves stand.
#include "AutoplaySession.h"
#include "StartingHero.h"

#include "game/player/save/SaveRecordCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The hero's progress as the saves hold it: level, then experience within the level.
struct Progress
{
    bool Readable = false;
    std::tuple<int, int> Hero{0, 0};
};

Progress ReadProgress(const fs::path& folder)
{
    Progress progress;
    const auto profile =
        Cindervault::SaveLoadLogic::DeserializeProfile(ReadBytes(folder / "PlayerData.save"));
    const auto cards =
        Cindervault::SaveLoadLogic::DeserializePlayerCards(ReadBytes(folder / "PlayerCards.save"));
    progress.Readable = profile.has_value() && cards.has_value();
    if (profile)
        progress.Hero = {profile->PlayerLevel, profile->ExpAmount};
    return progress;
}

// Starts the command over the folder, for that many rooms or (0) to the goal; its output goes nowhere.
pid_t Start(const fs::path& folder, std::uint64_t seed, int rooms, const std::string& until = "level:1")
{
    std::vector<std::string> args = {
        CV_AUTOPLAY, "--data-dir", folder.string(), "--seed", std::to_string(seed), "--until", until};
    if (rooms > 0)
        args.insert(args.end(), {"--rooms", std::to_string(rooms)});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// A new folder readied as a hero past the tutorials at level 1's entrance, for the command to play over.
bool PrepareHeroAtLevelOne(const fs::path& folder, std::uint64_t seed)
{
    Autoplay::AutoplaySession::Settings settings;
    settings.Seed = seed;
    settings.AssetsDir = TestSupport::SourceDir() / "assets";
    settings.DataDir = folder;
    return Autoplay::PrepareHeroAtLevel(settings, 1);
}

TEST(AutoplayKillTest, KilledTwentyTimesTheSavesStayReadableNeverGoBackAndTheRunFinishes)
{
    TestSupport::TempDir folder;
    ASSERT_TRUE(PrepareHeroAtLevelOne(folder.Path(), 5));
    Progress last = ReadProgress(folder.Path());
    ASSERT_TRUE(last.Readable);

    std::mt19937 random(5);
    std::uniform_int_distribution<int> moment(300, 2500);
    for (int round = 0; round < 20; ++round)
    {
        const pid_t pid = Start(folder.Path(), 5 + static_cast<std::uint64_t>(round), 6);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const Progress now = ReadProgress(folder.Path());
        ASSERT_TRUE(now.Readable) << "after kill " << round;
        EXPECT_GE(now.Hero, last.Hero) << "after kill " << round;
        last = now;
    }
    // Left alone, the run plays on from the saves through the rooms it is given.
    const pid_t pid = Start(folder.Path(), 99, 3);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the last run played its rooms without a fault";
    const Progress end = ReadProgress(folder.Path());
    EXPECT_TRUE(end.Readable);
    EXPECT_GE(end.Hero, last.Hero);
}

// Stopped the polite way partway through a run: the command saves and exits of itself, the saves it leaves
// readable.
TEST(AutoplayKillTest, StoppedBySigtermItSavesAndExits)
{
    TestSupport::TempDir folder;
    ASSERT_TRUE(PrepareHeroAtLevelOne(folder.Path(), 3));
    const pid_t pid = Start(folder.Path(), 3, 0, "end");
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (ended == 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "still running a minute after SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    if (fs::exists(folder.Path() / "PlayerData.save"))
    {
        EXPECT_TRUE(ReadProgress(folder.Path()).Readable);
    }
}

} // namespace
