// Loot and replies in the assembled game by injected touches: a room's monster beaten, its loot dealt into
// the Drop zone card by card and taken by taps and drags until the drop ends with saving on again; a
// merchant's "leave" reply taking the merchant off the table; a picture of a loot mid-deal.
#include "GameStart.h"

#include "LootStage.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/CardChooseWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using Engine::LogCapture;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::RoomCardType;

namespace
{

class LootDropFlowTest : public ::testing::Test
{
protected:
    explicit LootDropFlowTest(Engine::RendererKind renderer = Engine::RendererKind::Null)
        : Game(TestSupport::Game(), Harness::Settings{.Seed = 5, .Renderer = renderer})
    {
    }
    void SetUp() override
    {
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        UncoverTable(Game);
        Table = &Container().Resolve<DropZoneTableController>();
        Saves = &Container().Resolve<SaveLoadLogic::SaveLoadManager>();
        Ui = &Container().Resolve<UI::UIManager>();
        Stage = BuildLootStage(Game);
    }
    Engine::Container& Container() { return Game.App().GetContainer(); }

    // A room's monster of chain 1 at level 1 with loot table 103, turned up, beaten and its card choice
    // skipped: the loot starts.
    CardMonster* BeatARoomMonster()
    {
        EXPECT_TRUE(Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomMonster, 1, 1, "", 103)));
        auto* monster = dynamic_cast<CardMonster*>(Table->CurrentCard());
        EXPECT_NE(monster, nullptr);
        if (!monster)
            return nullptr;
        AwaitVoid(Game, Table->SpawnCard());
        Game.AdvanceSeconds(2.5);
        for (int blow = 0; blow < 60 && monster->IsAlive(); ++blow)
        {
            monster->ApplyHpChange("40", GlobalEnums::EffectType::HitSword,
                                   monster->Transform().WorldPosition(), 0.05f);
            Game.AdvanceSeconds(0.2);
        }
        EXPECT_FALSE(monster->IsAlive());
        auto* choice = Ui->GetWindow<UI::CardChooseWindow>();
        EXPECT_TRUE(
            Game.WaitUntil([&] { return choice || (choice = Ui->GetWindow<UI::CardChooseWindow>()); }, 5));
        if (!choice)
            return monster;
        EXPECT_TRUE(Game.WaitUntil([&] { return choice->IsShown(); }, 5));
        // Fully shown: the buttons take touches once the window has grown in.
        Game.AdvanceSeconds(1);
        Game.Tap(choice->GetParts().SkipButton->Object());
        return monster;
    }

    bool WaitForDealtCard()
    {
        return Game.WaitUntil([&] { return Stage.Drops->CurrentDropCard() && !Stage.Blocker->ActiveSelf(); },
                              6);
    }

    Harness Game;
    DropZoneTableController* Table = nullptr;
    SaveLoadLogic::SaveLoadManager* Saves = nullptr;
    UI::UIManager* Ui = nullptr;
    LootStage Stage;
};

TEST_F(LootDropFlowTest, ABeatenMonstersLootIsDealtCardByCardAndTakenUntilTheDropEnds)
{
    LogCapture log;
    CardMonster* monster = BeatARoomMonster();
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(WaitForDealtCard());
    ASSERT_TRUE(Stage.Drops->IsDropProcessing());
    EXPECT_FALSE(Saves->IsSaveEnabled()) << "no save while the loot lies there";
    EXPECT_EQ(Table->CurrentCard(), nullptr) << "the beaten monster left the table";
    EXPECT_TRUE(Stage.Effect->ActiveSelf());
    const std::size_t dealt = Stage.Drops->SpawnedCards().size();
    // The inventory strip came up with the loot: its backpack is where a dragged card goes.
    DropZoneController* backpack =
        Container().Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
    ASSERT_NE(backpack, nullptr);
    const int inBackpack = backpack->CardsCount;
    EXPECT_GE(dealt, 1u) << "table 103's gold row is always kept";

    std::size_t taken = 0;
    std::size_t dragged = 0;
    while (Stage.Drops->IsDropProcessing() && taken < dealt)
    {
        ASSERT_TRUE(WaitForDealtCard());
        Cards::CardBase* card = Stage.Drops->CurrentDropCard();
        ASSERT_EQ(card->Object().Parent(), &Stage.Zone->DropZoneRoot())
            << "the current card lies in the zone";
        if (auto* ad = dynamic_cast<Cards::CardAd*>(card))
            Game.Tap(ad->GetAdWidgets().CancelButton->Object());
        else if (dynamic_cast<Cards::CardResource*>(card))
            Game.Tap(card->Object());
        else
        {
            Game.Drag(card->Object(), backpack->Object(), 12);
            ++dragged;
        }
        Game.AdvanceSeconds(1.5);
        ++taken;
    }
    EXPECT_EQ(taken, dealt);
    EXPECT_FALSE(Stage.Drops->IsDropProcessing());
    EXPECT_TRUE(Saves->IsSaveEnabled()) << "the drop's end switches saving on again";
    EXPECT_EQ(backpack->CardsCount, inBackpack + static_cast<int>(dragged));
    EXPECT_FALSE(Stage.Effect->ActiveSelf());
    Game.AdvanceSeconds(1.5);
    EXPECT_TRUE(TestSupport::Boot(Game).Rooms()->IsArrowsVisible()) << "the monster's room shows its way on";
    for (const std::string& message : log.Messages(Engine::LogLevel::Error))
        EXPECT_TRUE(message.starts_with("[UIManager]") || message.starts_with("Template 'template_"))
            << message;
}

// Level 0, room 4: the pedlar greets the hero on a first meeting; "leave" takes the pedlar off the table.
TEST_F(LootDropFlowTest, AMerchantsLeaveReplyTakesTheMerchantOffTheTable)
{
    ASSERT_TRUE(Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomNpc, 1, 0, "", -1)));
    auto* npc = dynamic_cast<Cards::CardNpc*>(Table->CurrentCard());
    ASSERT_NE(npc, nullptr);
    AwaitVoid(Game, Table->SpawnCard());
    UI::DialogueWindow* dialogue = nullptr;
    ASSERT_TRUE(Game.WaitUntil(
        [&] { return (dialogue = Ui->GetWindow<UI::DialogueWindow>()) && dialogue->IsShown(); }, 5));
    // Tapped through the greeting to its replies.
    std::vector<UI::DialogueReplyItem*> replies;
    for (int tap = 0; tap < 8 && replies.empty(); ++tap)
    {
        Game.AdvanceSeconds(2.5);
        replies = dialogue->GetParts().DialogueReplyable->ActiveItems();
        if (replies.empty())
            Game.Tap(dialogue->GetParts().DialogueSimple->GetParts().BtnNext->Object());
    }
    ASSERT_EQ(replies.size(), 2u) << "open the shop, or leave";
    Game.Tap(replies[1]->GetParts().ItemBtn->Object());
    Game.AdvanceSeconds(2);
    EXPECT_FALSE(dialogue->IsShown());
    EXPECT_FALSE(npc->Object().ActiveSelf()) << "the merchant has gone";
    EXPECT_EQ(Table->CurrentCard(), nullptr);
}

class LootDropLookTest : public LootDropFlowTest
{
protected:
    LootDropLookTest() : LootDropFlowTest(Engine::RendererKind::Automatic) {}
};

// A loot of table 103 mid-deal: the first card turned up in the zone, the others face down on their places.
TEST_F(LootDropLookTest, ALootMidDeal)
{
    ASSERT_NE(BeatARoomMonster(), nullptr);
    ASSERT_TRUE(WaitForDealtCard());
    Game.AdvanceSeconds(1.5);
    // The cards still to come wait face down under their dark veil.
    int waiting = 0;
    for (Cards::CardBase* card : Stage.Drops->SpawnedCards())
    {
        if (card == Stage.Drops->CurrentDropCard())
            continue;
        ++waiting;
        SCOPED_TRACE(GlobalEnums::ToString(card->GetCardType()));
        ASSERT_NE(card->CardBackFade(), nullptr);
        EXPECT_TRUE(card->CardBackground()->ActiveInHierarchy());
        EXPECT_FALSE(card->CardForeground()->ActiveSelf());
        EXPECT_TRUE(card->CardBackFade()->ActiveInHierarchy());
    }
    EXPECT_GT(waiting, 0);
    const auto file = Game.DataDir() / "loot_mid_deal.png";
    ASSERT_TRUE(Game.Screenshot(file));
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        std::filesystem::copy_file(file, std::filesystem::path(dir) / "loot_mid_deal.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
