#include "SaveLoadFixture.h"
#include "support/TestSupport.h"

#include "engine/core/Log.h"
#include "game/player/save/SaveRecordCodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace SaveLoadTesting;
namespace fs = std::filesystem;

namespace
{

constexpr const char* ChildFolderVariable = "CV_SAVE_KILL_FOLDER";
constexpr const char* ChildTest = "SaveKillChildProcess.SavesInALoopUntilKilled";

// Each card record says how long its own deck must be, so a record torn or mixed from two writes shows.
std::vector<std::int32_t> DeckFor(std::int32_t counter)
{
    return std::vector<std::int32_t>(static_cast<std::size_t>(counter % 40 + 1), counter);
}

bool IsConsistentDeck(const std::vector<std::int32_t>& deck)
{
    return !deck.empty() && deck == DeckFor(deck.front());
}

// Not a test of its own: the body of the process the kill test starts and kills. It resumes from what
// the last run left, as the game does after a crash, and then saves both files as fast as it can.
TEST(SaveKillChildProcess, SavesInALoopUntilKilled)
{
    const char* folder = std::getenv(ChildFolderVariable);
    if (!folder)
        GTEST_SKIP() << "runs only inside the kill test";
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    SaveLoadRig rig{fs::path(folder)};
    if (auto stored = rig.Run(rig.Manager->LoadPlayer()))
        rig.Profile.Live = std::move(*stored);
    std::int32_t counter = rig.Profile.Live->ExpAmount;
    // The two files are written independently, so either may be the one further on.
    if (auto stored = rig.Run(rig.Manager->LoadPlayerCards()); stored && !stored->DeckCardsId.empty())
        counter = std::max(counter, stored->DeckCardsId.front());
    for (;;)
    {
        ++counter;
        rig.Profile.Live->ExpAmount = counter;
        rig.Profile.Live->GoldAmount = std::to_string(counter);
        rig.Cards.Live->DeckCardsId = DeckFor(counter);
        rig.Manager->SavePlayer(false);
        rig.Manager->SavePlayerCards(false);
        rig.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

pid_t StartChild(const fs::path& folder)
{
    const std::string exe = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = std::string("--gtest_filter=") + ChildTest;
    const std::string variable = std::string(ChildFolderVariable) + "=" + folder.string();
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

struct Stored
{
    std::optional<ProfileSaveData> Profile;
    std::optional<PlayerCardsSaveData> Cards;
};

Stored ReadBoth(const Engine::DataFolder& folder)
{
    Stored stored;
    if (auto bytes = folder.ReadFile("/PlayerData.save"))
        stored.Profile = DeserializeProfile(*bytes);
    if (auto bytes = folder.ReadFile("/PlayerCards.save"))
        stored.Cards = DeserializePlayerCards(*bytes);
    return stored;
}

TEST(SaveKillTest, KilledMidStreamEveryFileStillLoadsAndNeverGoesBack)
{
    TestSupport::TempDir dir;
    Engine::DataFolder folder(dir.Path());
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 12000);
    std::int32_t lastProfile = 0;
    std::int32_t lastCards = 0;

    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const pid_t child = StartChild(dir.Path());
        ASSERT_GT(child, 0);

        // Kill only once this run has written both files, so every kill lands in a stream of saves (the
        // profile is written first: waiting for it alone could kill the first run before any cards file).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool advanced = false;
        while (!advanced && std::chrono::steady_clock::now() < deadline)
        {
            auto stored = ReadBoth(folder);
            advanced = stored.Profile && stored.Profile->ExpAmount > lastProfile && stored.Cards &&
                       !stored.Cards->DeckCardsId.empty() && stored.Cards->DeckCardsId.front() > lastCards;
            if (!advanced)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(advanced) << "the child wrote nothing";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        auto stored = ReadBoth(folder);
        ASSERT_TRUE(stored.Profile.has_value());
        EXPECT_GE(stored.Profile->ExpAmount, lastProfile);
        EXPECT_EQ(stored.Profile->GoldAmount, std::to_string(stored.Profile->ExpAmount));
        lastProfile = stored.Profile->ExpAmount;
        ASSERT_TRUE(stored.Cards.has_value());
        EXPECT_TRUE(IsConsistentDeck(stored.Cards->DeckCardsId));
        EXPECT_GE(stored.Cards->DeckCardsId.front(), lastCards);
        lastCards = stored.Cards->DeckCardsId.front();
    }
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
}

} // namespace
