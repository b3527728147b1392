/*
 * Runs the assembled game and drives the tutorial manager directly through the test tutorial, with
 * no touches. Both tests build a harness, wait for the start, resolve the manager from the game's
 * container, then start or stop tutorials and step frames before they read state. The first checks
 * the overlay objects, the interfaces through which other code sees the manager, and a repeated
 * start and stop. The second follows the overlays' lifetime: gone once the tutorials are recorded,
 * made again by a start by hand.
 */
#include "GameStart.h"

#include "engine/core/Log.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"

#include <gtest/gtest.h>

#include <algorithm>

using TestSupport::Game;
using TestSupport::Harness;
using TestSupport::WaitForStart;

namespace
{

namespace Tut = Cindervault::Tutorial;

TEST(TutorialEngineE2E, TheStartUpBringsTheEngineUpOnItsLayerAndTheTestTutorialRunsAgainAtOnce)
{
    Harness game(Game());
    WaitForStart(game);
    auto& container = game.App().GetContainer();
    auto& manager = container.Resolve<Tut::TutorialManager>();
    // The cast yields the address of the interface part inside this manager, so equal addresses
    // mean the container hands out the same object under both types, not a second instance.
    EXPECT_EQ(&container.Resolve<Cindervault::GameLogic::Player::IOnboardingProgress>(),
              static_cast<Cindervault::GameLogic::Player::IOnboardingProgress*>(&manager));
    const auto& progress = container.Resolve<Cindervault::GameLogic::ITutorialProgress>();

    // The four overlays, made once, inactive, on the layer above the windows and the overlay.
    const Engine::GameObject* layer = game.Find("UiRoot/Tutorial");
    // A fatal check, because the lines below dereference the layer.
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(layer->GetSiblingIndex(), game.Find("UiRoot/Overlay")->GetSiblingIndex());
    EXPECT_LT(layer->GetSiblingIndex(), game.Find("UiRoot/LoadingScreen")->GetSiblingIndex());
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectFingerPointer>(), nullptr);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectArrowPointer>(), nullptr);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectMask>(), nullptr);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectBlocker>(), nullptr);
    for (const auto& overlay : layer->Children())
        EXPECT_FALSE(overlay->ActiveSelf()) << overlay->Name();
    EXPECT_FALSE(manager.IsAnyTutorialInProgress());

    auto& saves = container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>();
    // Read before the first run and compared after each stop, so a run that leaves saving switched
    // differently fails.
    const bool saveSwitch = saves.IsSaveEnabled();
    // The second pass shows that a stopped test tutorial can start again in the same session.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        // A new capture for each run, made before the start, so the first error below belongs to
        // this run and not to the one before.
        Engine::LogCapture capture;
        manager.StartTutorial(Tut::TutorialType::Test);
        game.Step(2);
        EXPECT_TRUE(manager.IsAnyTutorialInProgress());
        EXPECT_TRUE(progress.IsAnyTutorialInProgress()) << "the battle and the dungeon hear it too";
        const auto errors = capture.Messages(Engine::LogLevel::Error);
        // Fatal as well, since front() on an empty vector is undefined. The start message is
        // itself logged as an error and sits at index 0, which is why the loop below begins at 1.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front(), "TEST TUTORIAL STARTED");
        // Until the dialogue window joins the game its request is all that fails.
        for (size_t i = 1; i < errors.size(); ++i)
            EXPECT_NE(errors[i].find("DialogueWindow"), std::string::npos) << errors[i];
        manager.StopTutorials();
        game.Step(2);
        EXPECT_FALSE(manager.IsAnyTutorialInProgress());
        EXPECT_FALSE(progress.IsAnyTutorialInProgress());
        EXPECT_FALSE(manager.IsTutorialComplete(Tut::TutorialType::Test))
            << "the test tutorial records nothing";
        EXPECT_EQ(saves.IsSaveEnabled(), saveSwitch);
    }
}

} // namespace

namespace
{

TEST(TutorialEngineE2E, OnceEveryTutorialIsRecordedTheOverlaysGoAndAHandStartedTutorialGetsThemBack)
{
    // A veteran who has yet to meet a merchant: the one tutorial left starts with no room.
    TestSupport::Veteran shopLeft;
    shopLeft.SetUp = [](Harness& first)
    {
        first.App()
            .GetContainer()
            .Resolve<Cindervault::GameLogic::Player::PlayerProfile>()
            .GetProfileSaveData()
            ->UnCompleteTutorial(Tut::TutorialType::ShopTutorial);
    };
    Harness game(Game(shopLeft));
    WaitForStart(game);
    auto& container = game.App().GetContainer();
    auto& manager = container.Resolve<Tut::TutorialManager>();
    auto& profile = container.Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
    // Records types 1 to 9 without asking which are already complete. Test must not end up
    // recorded here, or the count at the end would not be 0.
    for (int type = 1; type <= 9; ++type)
        profile.CompleteTutorial(static_cast<Tut::TutorialType>(type));
    game.Step(2);
    EXPECT_EQ(manager.TutorialObjectsCount(), 0u) << "released with the last recorded tutorial";

    manager.StartTutorial(Tut::TutorialType::Test);
    game.Step(2);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectFingerPointer>(), nullptr);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectMask>(), nullptr);
    EXPECT_NE(manager.GetTutorialObject<Tut::TutorialObjectBlocker>(), nullptr);
    // The finger, mask and blocker checked above plus three arrows make 3 + 3 = 6; further objects
    // are allowed.
    EXPECT_GE(manager.TutorialObjectsCount(), 6u) << "the test tutorial's three arrows among them";
    manager.StopTutorials();
    game.Step(2);
    const auto& completed = *profile.GetProfileSaveData()->CompletedTutorials;
    EXPECT_EQ(std::count(completed.begin(), completed.end(), Tut::TutorialType::Test), 0);
}

} // namespace
