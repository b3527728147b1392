// The dungeon run in the assembled game by injected touches: the entrance's arrows, a tap into the next room
// whose card is turned up, a restart in the stored room with its passed rooms, and the exit of a level
// through the loading screen into the next level's entrance; a picture of a room with its arrows and buttons.
#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiSceneSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::DirectionType;
using GlobalEnums::PanelType;

namespace
{

// The HUD panels still being built, stood in by bare panels under their keys; the real ones win once they
// are registered.
void StandInMissingPanels(Harness& game)
{
    const UI::UiSceneSettings settings = UI::UiSceneSettings::Load();
    for (PanelType type : {PanelType::BattleCardsPanel, PanelType::BottomCardsPanel})
    {
        const auto it = settings.Panels.find(type);
        const std::string key =
            it != settings.Panels.end() ? it->second : UI::UiSceneSettings::DefaultPanelTemplateKey(type);
        if (game.App().Catalog().HasTemplate(key))
            continue;
        game.App().Catalog().RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            key,
            [type](Engine::GameObject& parent) -> Engine::GameObject&
            {
                Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(type));
                root.AddComponent<UI::UIPanel>().PanelType = type;
                return root;
            });
    }
}

Dungeon::RoomsManager& Rooms(Harness& game)
{
    return *Boot(game).Rooms();
}

Dungeon::RoomArrowController& Arrow(Harness& game, DirectionType direction)
{
    return *Boot(game).RoomScreen().Rooms.Arrows.at(direction);
}

std::vector<DirectionType> ShownArrows(Harness& game)
{
    std::vector<DirectionType> shown;
    for (const auto& [direction, arrow] : Boot(game).RoomScreen().Rooms.Arrows)
        if (arrow->Object().ActiveInHierarchy())
            shown.push_back(direction);
    return shown;
}

bool ArrowsReady(Harness& game)
{
    const Engine::CanvasGroup* group = Boot(game).RoomScreen().Rooms.ArrowsCanvasGroup;
    return group->Alpha() >= 1 && group->Interactable();
}

// Taps the arrow once it can be tapped, then waits until the next room has settled (arrows or content).
void Walk(Harness& game, DirectionType direction)
{
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    game.Tap(Arrow(game, direction).Object());
}

void CopyPng(const std::filesystem::path& file, const char* name)
{
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        std::filesystem::copy_file(file, std::filesystem::path(dir) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

struct Recorded
{
    std::vector<int> Changed;
    std::vector<std::pair<int, int>> Levels;
};

Recorded& Record(Harness& game)
{
    auto recorded = std::make_shared<Recorded>();
    auto& bus = game.App().GetContainer().Resolve<Engine::SignalBus>();
    bus.Subscribe<GameEvents::RoomChangedSignal>([recorded](const GameEvents::RoomChangedSignal& signal)
                                                 { recorded->Changed.push_back(signal.RoomId); });
    bus.Subscribe<GameEvents::LevelChangedSignal>(
        [recorded](const GameEvents::LevelChangedSignal& signal)
        { recorded->Levels.emplace_back(signal.PreviousLevel, signal.NextLevel); });
    game.App().GetContainer().BindInstance(recorded);
    return *recorded;
}

TEST(RoomsFlowTest, TheEntranceOffersItsArrowAndATapTurnsUpTheNextRoomsCard)
{
    Engine::LogCapture log;
    Harness game(Game(), Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null});
    WaitForStart(game);
    StandInMissingPanels(game);
    Recorded& recorded = Record(game);
    ASSERT_EQ(Rooms(game).CurrentRoom()->room_id, 0);
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), std::vector<DirectionType>{DirectionType::Forward});
    EXPECT_TRUE(Arrow(game, DirectionType::Forward).IsHighlighted()) << "room 1 is not passed yet";
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0");

    // Level 0, room 1: a monster of chain 90 at level 99.
    Walk(game, DirectionType::Forward);
    auto& table = game.App().GetContainer().Resolve<GameLogic::DropZoneTableController>();
    ASSERT_TRUE(
        game.WaitUntil([&] { return table.CurrentCard() && table.CurrentCard()->Object().ActiveSelf(); }, 5));
    game.AdvanceSeconds(2);
    GameLogic::Cards::CardBase* card = table.CurrentCard();
    EXPECT_EQ(card->CardType, GlobalEnums::CardType::Monster);
    EXPECT_TRUE(card->CardForeground()->ActiveSelf()) << "turned up";
    EXPECT_EQ(ShownArrows(game), std::vector<DirectionType>{}) << "no way out before the fight";
    EXPECT_TRUE(
        game.App().GetContainer().Resolve<UI::UIManager>().IsPanelActive(PanelType::BattleCardsPanel));
    EXPECT_EQ(recorded.Changed, std::vector<int>{1});
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

TEST(RoomsFlowTest, ARestartResumesInTheStoredRoomAndTheExitLeadsThroughTheLoadingScreenToTheNextLevel)
{
    TempDir folder;
    {
        Harness first(
            Game(),
            Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null, .DataDir = folder.Path()});
        WaitForStart(first);
        // As a hero who has beaten level 1's boss and stood in its room when the game closed.
        first.App().Preferences().SetInt(Utils::PrefsNames::CurrentDungeonLevel, 1);
        first.App().Preferences().SetInt(Utils::PrefsNames::CurrentRoomId, 11);
        first.App().Preferences().SetString(Utils::PrefsNames::PassedRoomsList, "0,2,5,7,9,6,8,10,11");
    }
    Engine::LogCapture log;
    Harness game(
        Game(),
        Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(game);
    StandInMissingPanels(game);
    Recorded& recorded = Record(game);
    ASSERT_EQ(Rooms(game).CurrentDungeonLevel(), 1);
    ASSERT_EQ(Rooms(game).CurrentRoom()->room_id, 11);
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), (std::vector<DirectionType>{DirectionType::Forward, DirectionType::Left}));
    EXPECT_FALSE(Arrow(game, DirectionType::Left).IsHighlighted()) << "room 10 is passed";
    EXPECT_TRUE(Arrow(game, DirectionType::Forward).IsHighlighted()) << "the way down";
    const std::filesystem::path picture = folder.Path() / "room.png";
    ASSERT_TRUE(game.Screenshot(picture));
    CopyPng(picture, "room_arrows.png");

    Walk(game, DirectionType::Forward);
    auto* screen = Boot(game).LoadingScreen();
    ASSERT_TRUE(game.WaitUntil([&] { return !recorded.Levels.empty(); }, 3));
    EXPECT_EQ(recorded.Levels, (std::vector<std::pair<int, int>>{{1, 2}}));
    // The quotes of level 2 play once; an impatient player taps them away.
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            if (screen->IsQuotesPlaying())
                if (const Engine::GameObject* skip = game.Find("UiRoot/LoadingScreen/SkipButton"))
                    game.Tap(*skip);
            return !recorded.Changed.empty();
        },
        30));
    EXPECT_EQ(recorded.Changed, std::vector<int>{0}) << "the new level's entrance, never -1";
    EXPECT_EQ(Rooms(game).CurrentDungeonLevel(), 2);
    EXPECT_EQ(game.App().Preferences().GetInt(Utils::PrefsNames::CurrentDungeonLevel), 2);
    EXPECT_EQ(game.App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0");
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    EXPECT_EQ(ShownArrows(game), (std::vector<DirectionType>{DirectionType::Forward, DirectionType::Right}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
