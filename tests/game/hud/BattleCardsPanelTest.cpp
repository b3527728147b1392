/*
 * Runs the battle cards panel inside the full window rig and checks what the player would see:
 * slot cards, pile counts, the enemy turn label, locked buttons and the handover to the pouch
 * panel. The fixture sets the deck, shows the panel and lets time run until the first deal is
 * finished. From there tests press buttons or fire signals on the bus, advance the rig's clock and
 * read the panel's parts. Animations and panel changes take time, so a check placed before the
 * matching wait would see an unfinished state.
 */
#include "HudRig.h"

#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/ui/LockedButton.h"

#include "engine/ui/Image.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::PanelType;
namespace Events = Cindervault::GameEvents;
namespace Cards = Cindervault::GameLogic::Cards;
namespace Zones = Cindervault::GameLogic;

// The battle cards panel from its shipped template in the window rig, with the drag and drop, a card pool
// whose battle cards are plain card views.
class BattleCardsPanelTest : public ::testing::Test
{
protected:
    explicit BattleCardsPanelTest(bool picture = false)
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = picture;
        options.Tables["PlayerProfileLevel"] = LevelTable;
        // Registers the card services while the rig builds the application, before the panel that
        // needs them is shown.
        Hud = std::make_unique<HudRig>(std::move(options),
                                       [this](Engine::Application& app) { Services.Add(app); });
        // The deck has to be filled before the panel is shown, because the first show already
        // draws from it.
        Rig().Cards.DeckCardsId() = {1, 2, 3, 4, 5};
        Panel = &Hud->ShowPanel<UI::BattleCardsPanel>(PanelType::BattleCardsPanel);
        Rig().RunFor(2);
    }

    WindowRig& Rig() { return *Hud->Rig; }
    UI::BattleCardsTurn& Turn() { return *Panel->Turn(); }
    // Empty slots are null entries in the zone's list, so they are skipped in the count.
    std::size_t SlotCards()
    {
        std::size_t count = 0;
        for (auto* card : Panel->GetParts().DropZoneBattleCards->SlotCards())
            count += card != nullptr;
        return count;
    }
    // Opens the pouch as a player would and waits for the panels to change over. A failed
    // assertion in here leaves only this helper, and the calling test goes on.
    void TapPouch()
    {
        auto* pouch = Panel->GetParts().PouchButton.Get();
        ASSERT_NE(pouch, nullptr);
        ASSERT_FALSE(pouch->IsLocked());
        pouch->Object().GetComponent<Engine::Button>()->Press();
        Rig().RunFor(1);
    }

    // Declared before the rig so that it is destroyed after it; the application was built with
    // these services.
    CardServices Services;
    std::unique_ptr<HudRig> Hud;
    UI::BattleCardsPanel* Panel = nullptr;
};

TEST_F(BattleCardsPanelTest, TheFirstShowDrawsThreeAndWritesThePileCounts)
{
    EXPECT_EQ(Turn().Hand().size(), 3u);
    EXPECT_EQ(SlotCards(), 3u);
    // Five cards in the deck less three in the hand.
    EXPECT_EQ(Panel->GetParts().DrawPileText->GetText(), "2");
    EXPECT_EQ(Panel->GetParts().DiscardPileText->GetText(), "0");
    EXPECT_FALSE(Rig().Saves.IsSaveEnabled()) << "saving is off for the battle";
    EXPECT_FALSE(Panel->GetParts().EnemyTurnLabel->ActiveSelf());

    Panel->GetParts().EndTurnButton->Object().GetComponent<Engine::Button>()->Press();
    Rig().RunFor(1);
    EXPECT_TRUE(Panel->GetParts().EnemyTurnLabel->ActiveSelf());
    // Ending the turn puts the three unplayed cards on the discard pile.
    EXPECT_EQ(Panel->GetParts().DiscardPileText->GetText(), "3");
    EXPECT_TRUE(Panel->GetParts().EndTurnButton->IsLocked());
    // The test plays the monster's part by firing the signal that ends its turn. Two cards are
    // left to draw, so filling three slots includes a reshuffle of the discard pile, hence the
    // longer wait.
    Rig().Bus.Fire(Events::MonsterTurnEndedSignal());
    Rig().RunFor(3);
    EXPECT_EQ(SlotCards(), 3u);
    EXPECT_FALSE(Panel->GetParts().EnemyTurnLabel->ActiveSelf());
}

TEST_F(BattleCardsPanelTest, ThePouchHidesThePanelAndItsReturnKeepsTheTurn)
{
    // Hand and mana are recorded before the pouch opens. A return that wrongly began a new turn
    // could show up in either of them, as new cards or as refilled mana.
    const auto hand = Turn().Hand();
    const float mana =
        Hud->Vitals().GetAttributeProgress(Cindervault::GlobalEnums::PlayerAttributeType::Mana);
    TapPouch();
    EXPECT_FALSE(Panel->IsShown());
    EXPECT_TRUE(Rig().Manager().IsPanelActive(PanelType::BottomCardsPanel));
    // Hiding the bottom panel is what brings the battle panel back; the test never shows it
    // directly.
    Rig().Run(Rig().Manager().HidePanel(PanelType::BottomCardsPanel));
    Rig().RunFor(1);
    EXPECT_TRUE(Panel->IsShown());
    EXPECT_EQ(Turn().Hand(), hand) << "same hand, no refill";
    EXPECT_EQ(SlotCards(), 3u);
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(Cindervault::GlobalEnums::PlayerAttributeType::Mana),
                    mana);
    EXPECT_FALSE(Panel->IsPouchPanelShown());
}

// A locked button is veiled, not blanked: the first battle locks the pouch, and its veil once drew as an
// opaque white square over the bag.
TEST_F(BattleCardsPanelTest, ALockedButtonIsVeiledInDarkAndStillShowsThrough)
{
    for (UI::LockedButton* button :
         {Panel->GetParts().PouchButton.Get(), Panel->GetParts().EndTurnButton.Get()})
    {
        ASSERT_NE(button, nullptr);
        // Locks the button directly, so the look is tested without playing to a battle that locks
        // it.
        button->SetFixedState(true);
        const Engine::GameObject* veil = button->Object().Find("Locked");
        ASSERT_NE(veil, nullptr);
        EXPECT_TRUE(veil->ActiveSelf());
        const auto* image = veil->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        const Engine::Color color = image->GetColor();
        // Alpha below 1 lets the button show through, and a channel sum below 0.5 out of 3 keeps
        // the veil dark. A plain white image would fail both.
        EXPECT_LT(color.A, 1.0f) << "the button shows through";
        EXPECT_LT(color.R + color.G + color.B, 0.5f) << "dark, never white";
    }
}

TEST_F(BattleCardsPanelTest, AMonsterDyingBehindThePouchClosesItAndThePanelStaysAway)
{
    TapPouch();
    // The monster dies while the battle panel is hidden. The pouch closes as it does on a normal
    // return, but the panel must not come back with it, and all five cards have to be in the draw
    // pile again.
    Rig().Bus.Fire(Events::MonsterDeathSignal(nullptr));
    Rig().RunFor(2);
    EXPECT_FALSE(Rig().Manager().IsPanelActive(PanelType::BottomCardsPanel));
    EXPECT_FALSE(Panel->IsShown()) << "no new turn for a monster that is gone";
    EXPECT_FALSE(Turn().IsPlayerTurnStarted());
    EXPECT_EQ(Turn().DrawPile().size(), 5u);
    EXPECT_EQ(SlotCards(), 0u);
}

class BattleCardsPanelLook : public BattleCardsPanelTest
{
protected:
    // Turns on picture output in the rig, which the other tests leave off.
    BattleCardsPanelLook() : BattleCardsPanelTest(true) {}
};

// Writes a turn with the hero's strip over the battle cards when CV_WINDOW_PNG_DIR names a folder.
TEST_F(BattleCardsPanelLook, RendersATurnForALook)
{
    if (!std::getenv("CV_WINDOW_PNG_DIR"))
        GTEST_SKIP() << "set CV_WINDOW_PNG_DIR to look at the panels";
    auto& top = Hud->ShowPanel<UI::TopPlayerPanel>(PanelType::TopPlayerPanel);
    Rig().Run(top.Initialize());
    Rig().RunFor(1);
    EXPECT_TRUE(Rig().Picture("hud_battle_turn"));
}

} // namespace
