/*
 * Starts the game over asset folders with a part missing or broken and checks which losses the
 * start-up survives. Without the room pictures it logs an error, yet completes and plays music.
 * With a malformed player profile table it fails, and the headless run returns 1. Both tests let
 * the start-up end before they judge its outcome.
 */
#include "GameStart.h"
#include "LinkedAssets.h"

#include "engine/audio/MusicSource.h"
#include "engine/core/Log.h"
#include "game/composition/GameBootstrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

using namespace Engine;
using Cindervault::GameBootstrap;
using TestSupport::Game;
using TestSupport::Harness;
using TestSupport::LinkAssetsWithout;
using TestSupport::NewPlayerGame;

namespace
{

namespace fs = std::filesystem;

// Only the background is lost: the start-up goes on to the music and to its end.
TEST(StartUpFailureTest, AMissingRoomBackgroundIsLoggedAndTheRestStarts)
{
    TestSupport::TempDir assets;
    LinkAssetsWithout(assets.Path(), {"images/rooms"});
    // Created before the harness so that it is in place when the start-up logs its errors.
    LogCapture log;
    Harness::Settings settings;
    settings.AssetsDir = assets.Path();
    Harness game(NewPlayerGame(), settings);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(TestSupport::WaitForStartUpEnd(game));
    auto& boot = TestSupport::Boot(game);
    EXPECT_TRUE(boot.IsStartUpComplete());
    EXPECT_FALSE(boot.HasStartUpFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "room_back"));
    EXPECT_TRUE(game.App().Music().IsPlaying());
    EXPECT_FALSE(game.App().HasFailed());
}

// Scripts and tests can tell a run that did not start from one that did.
TEST(StartUpFailureTest, AHeadlessRunWhoseStartUpFailedEndsWithAnError)
{
    TestSupport::TempDir assets;
    LinkAssetsWithout(assets.Path(), {"Configs/PlayerProfileLevel.json"});
    // The JSON breaks off before the first value, so the file exists but cannot be parsed. The
    // temporary stream closes at the end of this statement, before the application starts.
    std::ofstream(assets.Path() / "Configs/PlayerProfileLevel.json") << "[{\"level\": ";
    TestSupport::TempDir data;
    AppOptions options;
    options.Headless = true;
    options.Renderer = RendererKind::Null;
    options.Frames = 30;
    options.AssetsDir = assets.Path();
    options.DataDir = data.Path();
    LogCapture log;
    Application app(options);
    ASSERT_TRUE(app.Start(NewPlayerGame().Build));
    // The tables are read on the worker, which may take longer than the frames run.
    auto& boot = app.GetContainer().Resolve<GameBootstrap>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Either outcome ends the loop, so a start-up that wrongly completes fails the assertion below
    // at once instead of using up the ten seconds.
    while (!boot.HasStartUpFailed() && !boot.IsStartUpComplete() &&
           std::chrono::steady_clock::now() < deadline)
    {
        app.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(boot.HasStartUpFailed());
    EXPECT_EQ(app.Run({}), 1) << "the frames run on to their end, then the run fails";
    // The loop above has already run a varying number of frames, so only a lower bound can be
    // checked.
    EXPECT_GE(app.FrameCount(), 30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The game could not start"));
}

} // namespace
