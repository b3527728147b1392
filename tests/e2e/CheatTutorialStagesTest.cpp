// The tutorial-stage commands in the assembled game: the player put at a stage of the tutorial dungeon,
// with the tutorials before it completed and the rest not, and the stage's room loaded.
#include "CheatMenuDriver.h"
#include "GameStart.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatGoToTutorialStage.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/profile/PlayerProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace TestSupport;
using namespace Cindervault;
using Tutorial::TutorialType;
using Utils::PrefsNames;

namespace
{

class CheatTutorialStagesTest : public ::testing::Test
{
protected:
    // The harness starts the game here, before SetUp runs, so SetUp has only to wait for it.
    CheatTutorialStagesTest() : Game(TestSupport::Game(true), Harness::Settings{.Seed = 4}) {}

    void SetUp() override
    {
        WaitForStart(Game);
        // A fatal assertion inside a helper leaves just that helper, so without this check the
        // setup would go on to use a game that did not start.
        if (HasFatalFailure())
            return;
        Ioc = &Game.App().GetContainer();
        Profile = &Ioc->Resolve<GameLogic::Player::PlayerProfile>();
        // The command is built by hand rather than resolved, so it has to be injected before the
        // first Apply.
        GoTo = std::make_unique<Cheats::CheatGoToTutorialStage>();
        GoTo->Inject(*Ioc);
    }

    bool IsComplete(TutorialType type) const
    {
        // The list may be null, which counts as nothing completed.
        const auto& list = Profile->GetProfileSaveData()->CompletedTutorials;
        return list && std::find(list->begin(), list->end(), type) != list->end();
    }
    // Gives the tests a full record to start from, so a tutorial missing after Apply was removed
    // by the command. Undefined and Test are enum entries but are left out of the record.
    void CompleteEveryTutorial()
    {
        for (const auto& entry : GlobalEnums::EnumEntries<TutorialType>())
            if (entry.Value != TutorialType::Undefined && entry.Value != TutorialType::Test)
                Profile->CompleteTutorial(entry.Value);
    }
    Dungeon::RoomsManager& Rooms() { return *Boot(Game).Rooms(); }
    // Yields -1 while no room is loaded, which keeps that state apart from room 0, the entrance.
    int RoomId() { return Rooms().CurrentRoom() ? Rooms().CurrentRoom()->room_id : -1; }

    // Declared first and so destroyed last: the pointers below reach into this game's container,
    // and the command is freed while the game still exists.
    Harness Game;
    Engine::Container* Ioc = nullptr;
    GameLogic::Player::PlayerProfile* Profile = nullptr;
    std::unique_ptr<Cheats::CheatGoToTutorialStage> GoTo;
};

TEST_F(CheatTutorialStagesTest, StageZeroUncompletesTheSevenAndOpensTheTutorialDungeonsEntrance)
{
    CompleteEveryTutorial();
    // A level other than the expected 0 is stored first, so the 0 read at the end must have been
    // written by the command.
    Game.App().Preferences().SetInt(PrefsNames::CurrentDungeonLevel, 2);
    AwaitVoid(Game, GoTo->Apply(0));
    ASSERT_TRUE(Game.WaitUntil([&] { return Rooms().CurrentDungeonLevel() == 0 && RoomId() == 0; }, 10));
    Game.AdvanceSeconds(2);
    for (const auto type : GoTo->Options())
        EXPECT_FALSE(IsComplete(type)) << static_cast<int>(type);
    // The two boss tutorials were completed above as well, and going to stage 0 must leave them
    // so.
    EXPECT_TRUE(IsComplete(TutorialType::BossShortTutorial));
    EXPECT_TRUE(IsComplete(TutorialType::BossLongTutorial));
    // The default of -1 differs from the expected 0, so a missing key cannot pass for a stored
    // zero.
    EXPECT_EQ(Game.App().Preferences().GetInt(PrefsNames::CurrentDungeonLevel, -1), 0);
    EXPECT_EQ(Game.App().Preferences().GetInt(PrefsNames::CurrentRoomId, -1), 0);
}

TEST_F(CheatTutorialStagesTest, StageThreeCompletesTheFirstThreeAndPassesTheBossWarningOnASecondPress)
{
    CompleteEveryTutorial();
    AwaitVoid(Game, GoTo->Apply(3));
    Game.AdvanceSeconds(2);
    ExpectStageThreeRecord(*Profile);
    // The stored room is already 3 although the hero has not entered it, so the preference and the
    // loaded room differ until the second press.
    EXPECT_EQ(Game.App().Preferences().GetInt(PrefsNames::CurrentRoomId, -1), 3);
    // The boss's room is the level's last: the warning comes first and the hero stays.
    EXPECT_TRUE(Rooms().IsBossRoomWarningShowed());
    EXPECT_NE(RoomId(), 3);

    AwaitVoid(Game, GoTo->Apply(3));
    EXPECT_TRUE(Game.WaitUntil([&] { return Rooms().CurrentDungeonLevel() == 0 && RoomId() == 3; }, 10));
}

} // namespace
