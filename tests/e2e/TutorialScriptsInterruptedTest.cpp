// Each tutorial quit partway, at a move chosen by a seed, and the game started again over the same folder:
// the half run changed no save file (the boss meeting's card save at its first step aside), and the tutorial
// replays from its first step on the state it began with, then completes.
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/di/Container.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

using namespace TestSupport;
using namespace Cindervault;
namespace Tut = Cindervault::Tutorial;
using Tut::TutorialType;
namespace fs = std::filesystem;

namespace
{

// The save files of the folder and what they hold; the preference store and the analytics log are written
// at once by design and left out.
std::map<std::string, std::string> SaveFiles(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        if (name.find("pref") != std::string::npos || name.find("Pref") != std::string::npos ||
            name.find("nalytic") != std::string::npos || name.find(".log") != std::string::npos)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), root).string()] = bytes.str();
    }
    return files;
}

Harness::Settings Over(const fs::path& root, const fs::path& assets = {})
{
    Harness::Settings settings;
    settings.Seed = 31;
    settings.Renderer = Engine::RendererKind::Null;
    settings.DataDir = root;
    if (!assets.empty())
        settings.AssetsDir = assets;
    return settings;
}

Tut::TutorialManager& ManagerOf(Harness& game)
{
    return game.App().GetContainer().Resolve<Tut::TutorialManager>();
}

// The first dialogue group each tutorial shows.
int FirstGroup(TutorialType type)
{
    switch (type)
    {
    case TutorialType::PrologueStartTutorial:
        return 0;
    case TutorialType::FirstBattleTutorial:
        return 2;
    case TutorialType::SecondBattleTutorial:
        return 3;
    case TutorialType::BossMeetTutorial:
        return 7;
    case TutorialType::BossShortTutorial:
        return 13;
    case TutorialType::BossLongTutorial:
        return 9;
    default:
        return 14;
    }
}

// The tutorials in their order over one folder: before each one's end the game is quit after a number of
// moves the seed picks, then started again, and that tutorial must play again from its first step.
void QuitEachPartwayAndReplay(const fs::path& folder, const fs::path& assets, std::vector<TutorialType> order,
                              std::uint32_t seedValue, const char* replyPhrase = nullptr)
{
    std::mt19937 seed(seedValue);
    std::map<std::string, std::string> before;
    for (size_t index = 0; index <= order.size(); ++index)
    {
        SCOPED_TRACE(index);
        if (index > 0)
        {
            EXPECT_EQ(SaveFiles(folder), before)
                << "the half run of " << GlobalEnums::ToString(order[index - 1])
                << " and its quit changed no save file";
        }
        Harness game(NewPlayerGame(), Over(folder, assets));
        WaitForStart(game);
        if (::testing::Test::HasFatalFailure())
            return;
        TutorialDriver::Options options;
        if (replyPhrase)
            if (const auto* phrases =
                    game.App().GetContainer().TryResolve<Storages::DialogueLocalizationConfigStorage>())
                options.Replies = {phrases->GetText(replyPhrase)};
        TutorialDriver driver(game, options);
        if (index > 0)
        {
            // The tutorial quit last time runs again from its first step, and now completes.
            const TutorialType replayed = order[index - 1];
            EXPECT_FALSE(ManagerOf(game).IsTutorialComplete(replayed));
            // The next one may start in the frame it completes (a boss branch after the meeting).
            const bool nextFollows = index < order.size();
            ASSERT_TRUE(driver.PlayUntil(
                [&]
                {
                    return ManagerOf(game).IsTutorialComplete(replayed) &&
                           (nextFollows || !ManagerOf(game).IsAnyTutorialInProgress());
                },
                400))
                << GlobalEnums::ToString(replayed) << ": " << driver.Describe();
            ASSERT_FALSE(driver.DialogueGroups().empty());
            EXPECT_EQ(driver.DialogueGroups().front(), FirstGroup(replayed))
                << "it starts from its first step";
        }
        if (index == order.size())
            break;
        // The next one: begun, its files read as they stand, then quit after some moves.
        const TutorialType quit = order[index];
        ASSERT_TRUE(driver.PlayUntil([&] { return ManagerOf(game).IsAnyTutorialInProgress(); }, 60));
        // The previous end's saves reach the disk on the worker: the files are read once they hold still.
        before = SaveFiles(folder);
        for (int look = 0; look < 20; ++look)
        {
            game.WaitUntilReal([] { return false; }, std::chrono::milliseconds(300));
            auto now = SaveFiles(folder);
            if (look > 0 && now == before)
                break;
            before = std::move(now);
        }
        const int moves = std::uniform_int_distribution<int>(2, 10)(seed);
        for (int move = 0; move < moves && !ManagerOf(game).IsTutorialComplete(quit); ++move)
            driver.Play();
        ASSERT_FALSE(ManagerOf(game).IsTutorialComplete(quit)) << "quit before its end";
        game.WaitUntilReal([] { return false; }, std::chrono::milliseconds(300));
    }
}

} // namespace

TEST(TutorialScriptsInterruptedTest, EachTutorialQuitPartwayReplaysFromItsFirstStepAndCompletes)
{
    TempDir folder;
    QuitEachPartwayAndReplay(folder.Path(), {},
                             {TutorialType::PrologueStartTutorial, TutorialType::FirstBattleTutorial,
                              TutorialType::SecondBattleTutorial},
                             29);
}

// From the veteran before the boss: the meeting (answered with the long reply), the long branch and the
// onboarding, each quit partway and replayed.
TEST(TutorialScriptsInterruptedTest, TheBossTutorialsAndTheOnboardingReplayFromTheirFirstStepAfterAQuit)
{
    TempDir folder;
    TempDir assets;
    StoreVeteranBeforeTheBoss(folder.Path());
    QuitEachPartwayAndReplay(
        folder.Path(), AssetsWithTutorialScripts(assets.Path()),
        {TutorialType::BossMeetTutorial, TutorialType::BossLongTutorial, TutorialType::OnboardingTutorial},
        31, "dlg_8_reply_1");
}
