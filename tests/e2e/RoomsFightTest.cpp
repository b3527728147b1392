// The rooms flow with its fights in the assembled game by injected touches: a monster room won by battle
// cards dragged from the hand and End Turn taps, its loot taken card by card, the way on back and the
// mini-map updated; the mini-map stepping below the top panel while that panel is up.
#include "BattleByTouches.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/MiniMapController.h"
#include "game/dungeon/MiniMapPlacement.h"
#include "game/hud/UltimatePanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::DirectionType;
using GlobalEnums::PanelType;

namespace
{

// A seasoned hero stored in that room of level 1, started with his vitals full.
std::unique_ptr<Harness> StartSeasoned(TempDir& folder, int roomId, const char* passed, std::uint64_t seed)
{
    StoreSeasonedHero(folder.Path(), roomId, passed);
    auto game = std::make_unique<Harness>(
        Game(), Harness::Settings{
                    .Seed = seed, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
    WaitForStart(*game);
    RefillVitals(*game);
    return game;
}

TEST(RoomsFightTest, AMonsterRoomIsWonByDraggedCardsItsLootTakenAndTheWayOnShown)
{
    Engine::LogCapture log;
    TempDir folder;
    std::unique_ptr<Harness> game = StartSeasoned(folder, 0, "0", 4);
    Engine::Container& container = game->App().GetContainer();
    auto& ui = container.Resolve<UI::UIManager>();
    auto& table = container.Resolve<DropZoneTableController>();
    auto* placement = Boot(*game).RoomScreen().MiniMapPlace->GetComponent<Dungeon::MiniMapPlacement>();
    ASSERT_NE(placement, nullptr);
    EXPECT_FALSE(placement->IsUnderTopPanel());
    const float homeY = Boot(*game).RoomScreen().MiniMapPlace->Transform().AnchoredPosition().Y;

    Walk(*game, DirectionType::Left);
    CardMonster* monster = nullptr;
    ASSERT_TRUE(game->WaitUntil(
        [&]
        {
            monster = dynamic_cast<CardMonster*>(table.CurrentCard());
            return monster && ui.IsPanelActive(PanelType::BattleCardsPanel);
        },
        10));
    EXPECT_EQ(MapState(*Boot(*game).MiniMap(), 1), "current");
    // The top panel is up for the fight: the mini-map stands clear below it.
    ASSERT_TRUE(game->WaitUntil([&] { return ui.IsPanelActive(PanelType::TopPlayerPanel); }, 5));
    game->AdvanceSeconds(1);
    EXPECT_TRUE(placement->IsUnderTopPanel());
    EXPECT_GE(Boot(*game).RoomScreen().MiniMapPlace->Transform().AnchoredPosition().Y, 300.0f);

    int strikes = 0;
    auto ultimateUp = [&]
    {
        auto* panel = ui.GetPanel<UI::UltimatePanel>();
        return panel && panel->Object().ActiveInHierarchy();
    };
    ASSERT_TRUE(FightByDrags(*game, *monster, 20, &strikes)) << monster->GetCurrentHp();
    EXPECT_GE(strikes, 1);
    EXPECT_GE(FinishTheRoom(*game), 1) << "its loot, taken card by card";
    // The strikes charged the ultimate (the killing one after the death): the bar keeps the charge for the
    // next fight and is not left up beside the way on.
    EXPECT_GT(container.Resolve<Player::PlayerUltimateManager>().CurUltimateProgress(), 0.0f);
    game->AdvanceSeconds(1);
    EXPECT_FALSE(ultimateUp()) << "the ultimate's bar stays beside the way on";
    EXPECT_EQ(game->App().Preferences().GetString(Utils::PrefsNames::PassedRoomsList), "0,1");
    EXPECT_FALSE(ShownArrows(*game).empty());
    EXPECT_EQ(MapState(*Boot(*game).MiniMap(), 1), "current");
    EXPECT_EQ(MapState(*Boot(*game).MiniMap(), 0), "passed");
    if (!ui.IsPanelActive(PanelType::TopPlayerPanel))
    {
        game->AdvanceSeconds(1);
        EXPECT_NEAR(Boot(*game).RoomScreen().MiniMapPlace->Transform().AnchoredPosition().Y, homeY, 0.5f);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

} // namespace
