// Loot that only the memory store, or nothing at all, can hold, in the assembled game by injected touches:
// a battle card dealt while the inventory strip is up opens the strip's memory tab and is dragged into it;
// with the memory store full it goes to the room's discard area instead; either way the drop ends and the
// way on returns.
#include "RoomsWalk.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/battle/cards/CardBase.h"
#include "game/dungeon/DropManager.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using SaveLoadLogic::InventorySaveDataExtensions;

namespace
{

int MemoryCards(Harness& game)
{
    auto& inventory = game.App().GetContainer().Resolve<Player::PlayerCards>().GetInventorySaveData();
    const auto* cards = InventorySaveDataExtensions::GetContainerCards(inventory, DropZoneType::Memory);
    return cards ? static_cast<int>(cards->size()) : 0;
}

bool HoldsMemory(const Dungeon::DropManager& drops)
{
    return std::ranges::any_of(drops.SpawnedCards(), [](const Cards::CardBase* card)
                               { return card->GetCardType() == CardType::Memory; });
}

// A chest's table of level 3 (103: a battle card in 15 % of drops), dealt as a beaten monster's loot with
// the strip up, until one holds a battle card.
void DealUntilABattleCardLies(Harness& game, int& ended)
{
    Engine::Container& container = game.App().GetContainer();
    auto& drops = container.Resolve<Dungeon::DropManager>();
    auto& ui = container.Resolve<UI::UIManager>();
    Engine::Forget(ui.ShowPanel(PanelType::BottomCardsPanel));
    ASSERT_TRUE(game.WaitUntil([&] { return ui.IsPanelActive(PanelType::BottomCardsPanel); }, 3));
    for (int attempt = 0; attempt < 60; ++attempt)
    {
        drops.ShowDropFromCard(
            nullptr, 103, [&ended] { ++ended; }, 3);
        ASSERT_TRUE(game.WaitUntil([&] { return LootCardDealt(game); }, 6));
        if (HoldsMemory(drops))
            return;
        drops.Clear();
        game.AdvanceSeconds(0.2);
    }
    FAIL() << "no battle card in 60 drops of table 103";
}

struct LootPlacesTest : ::testing::Test
{
    void Start(bool fullMemory)
    {
        StoreHeroInRoom(folder.Path(), 1, 1, "0,1");
        game = std::make_unique<Harness>(
            Game(), Harness::Settings{
                        .Seed = 5, .Renderer = Engine::RendererKind::Automatic, .DataDir = folder.Path()});
        WaitForStart(*game);
        if (!fullMemory)
            return;
        // The memory store filled to its last place, as the strip shows it.
        auto* memory = game->App().GetContainer().Resolve<DragAndDropManager>().GetDropZoneController(
            DropZoneType::Memory);
        ASSERT_NE(memory, nullptr);
        while (memory->CanAddCard())
            ASSERT_NE(Await(*game, memory->SpawnCard(CardType::Memory, 1)), nullptr);
        game->AdvanceSeconds(1);
    }

    TempDir folder;
    std::unique_ptr<Harness> game;
};

TEST_F(LootPlacesTest, ABattleCardInALootOpensTheMemoryTabAndIsTakenIntoIt)
{
    Engine::LogCapture log;
    Start(false);
    int ended = 0;
    DealUntilABattleCardLies(*game, ended);
    const std::filesystem::path picture = folder.Path() / "loot_memory.png";
    ASSERT_TRUE(game->Screenshot(picture));
    CopyPng(picture, "loot_memory_tab.png");
    const int before = MemoryCards(*game);
    const std::size_t count =
        game->App().GetContainer().Resolve<Dungeon::DropManager>().SpawnedCards().size();
    EXPECT_EQ(TakeLoot(*game), count);
    auto& drops = game->App().GetContainer().Resolve<Dungeon::DropManager>();
    EXPECT_FALSE(drops.IsDropProcessing()) << "every card found its place";
    EXPECT_GE(ended, 1);
    EXPECT_EQ(MemoryCards(*game), before + 1);
    auto* strip = game->App().GetContainer().Resolve<UI::UIManager>().GetPanel<UI::BottomCardsPanel>();
    ASSERT_NE(strip, nullptr);
    bool memoryHeader = false;
    for (const auto& tab : strip->GetParts().TabController->Tabs())
        if (tab.TabZoneController->DropZoneType() == DropZoneType::Memory)
            memoryHeader = tab.Button->Object().ActiveSelf();
    EXPECT_TRUE(memoryHeader);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

TEST_F(LootPlacesTest, WithTheMemoryStoreFullABattleCardGoesToTheDiscardArea)
{
    Engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Start(true));
    const int full = MemoryCards(*game);
    int ended = 0;
    DealUntilABattleCardLies(*game, ended);
    const std::size_t count =
        game->App().GetContainer().Resolve<Dungeon::DropManager>().SpawnedCards().size();
    EXPECT_EQ(TakeLoot(*game), count);
    EXPECT_FALSE(game->App().GetContainer().Resolve<Dungeon::DropManager>().IsDropProcessing());
    EXPECT_EQ(MemoryCards(*game), full) << "thrown away, not squeezed in";
    EXPECT_FALSE(Boot(*game).RoomScreen().Drop.Discard->ActiveSelf()) << "closed with the drop";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

} // namespace
