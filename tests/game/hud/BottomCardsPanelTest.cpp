/*
 * Drives the bottom inventory strip through a real window rig and compares three things that have
 * to agree: the card views in each tab, the header titles and the saved inventory behind them.
 * Each test calls Build to fill the saved containers and create the panel, then Show to put it on
 * screen, and only then reads through the small accessors. Input comes as button presses, direct
 * tab calls, pointer events or bus signals, after which rig time is run where the result needs it.
 * The last test writes a picture and is skipped unless an environment variable is set.
 */
#include "HudRig.h"

#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/ui/args/BottomCardsPanelArgs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::PlayerPerkType;
namespace Events = Cindervault::GameEvents;
namespace Save = Cindervault::SaveLoadLogic;
namespace Zones = Cindervault::GameLogic;
using Inventory = Save::InventorySaveDataExtensions;

// The inventory strip from its shipped template over a saved inventory: a backpack of `backpack` junk cards
// (capacity 6) and a pouch of one potion (capacity 4).
class BottomCardsPanelTest : public ::testing::Test
{
protected:
    // May be called more than once in a test. Each call makes a new rig, inventory and panel, so
    // pointers and references taken from the earlier rig must not be used afterwards.
    void Build(int backpack, PlayerPerkType perk = PlayerPerkType::None, bool potionInBackpack = false,
               bool picture = false)
    {
        // The old rig goes before the services it uses are replaced.
        Panel = nullptr;
        Hud.reset();
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = picture;
        options.Tables["PlayerProfileLevel"] = LevelTable;
        auto save = Save::ProfileSaveData::CreateNew("en_US");
        if (perk != PlayerPerkType::None)
        {
            ASSERT_TRUE(save.PerkSaveData && save.PerkSaveData->FirstPerk);
            save.PerkSaveData->FirstPerk->PerkType = perk;
        }
        // The perk has to be in the save before this move, because the rig is built from the
        // profile and the panel's first fill already has to count the perk's slots.
        options.Profile = std::move(save);
        Hud = std::make_unique<HudRig>(std::move(options),
                                       [this](Engine::Application& app) { Services.Add(app); });
        auto& inventory = Rig().Cards.GetInventorySaveData();
        // The limit grows with the requested junk cards: Build(2) gives 6 and Build(12) gives 12.
        // The optional potion is not counted in it.
        Inventory::SetContainerMaxCards(inventory, DropZoneType::Backpack, std::max(6, backpack));
        Inventory::SetContainerMaxCards(inventory, DropZoneType::Pouch, 4);
        Inventory::SetContainerMaxCards(inventory, DropZoneType::Memory, 5);
        // The ids run 1000 to 1003 and then repeat, so the fifth card is 1000 again. Up to four
        // junk cards therefore have distinct ids, which the removal test relies on.
        for (int i = 0; i < backpack; ++i)
            Inventory::AddCard(inventory, DropZoneType::Backpack, CardType::Junk, 1000 + i % 4);
        if (potionInBackpack)
            Inventory::AddCard(inventory, DropZoneType::Backpack, CardType::Potion, 1000);
        // The id differs from the backpack potion's 1000, so a test can tell which potion was in
        // the pouch first.
        Inventory::AddCard(inventory, DropZoneType::Pouch, CardType::Potion, 1001);
        // The panel is created only after the containers are filled and is initialized before any
        // test shows it.
        Panel = Rig().Run(
            Rig().Manager().GetOrCreatePanelAsync<UI::BottomCardsPanel>(PanelType::BottomCardsPanel));
        ASSERT_NE(Panel, nullptr);
        Rig().Run(Panel->Initialize());
    }
    // Null arguments ask for the default set of tabs. The extra half second lets the strip settle
    // before a test reads it.
    void Show(UI::UIWindowArgsPtr args = nullptr)
    {
        Rig().Run(Rig().Manager().ShowPanel(PanelType::BottomCardsPanel, std::move(args)));
        Rig().RunFor(0.5);
    }
    WindowRig& Rig() { return *Hud->Rig; }
    UI::BottomCardsPanelTabController& Tabs() { return *Panel->GetParts().TabController; }
    // The result is a reference, so there is no null to return for a missing tab. The exception
    // ends the test there instead.
    const UI::BottomCardsPanelTab& Tab(DropZoneType type)
    {
        for (const auto& tab : Tabs().Tabs())
            if (tab.TabZoneController->DropZoneType() == type)
                return tab;
        throw std::runtime_error("no such tab");
    }
    bool HeaderShown(DropZoneType type) { return Tab(type).Button->Object().ActiveSelf(); }
    std::string Title(DropZoneType type) { return Tab(type).Button->TabText()->GetText(); }
    bool SliderShown() { return Panel->GetParts().Slider->Object().ActiveSelf(); }
    // Reads the ids from the card views in the zone's own order, not from the save, so it can be
    // compared with Saved to find a view too many or too few.
    std::vector<int> Shown(DropZoneType type)
    {
        std::vector<int> ids;
        for (auto* card : Tab(type).TabZoneController->GetZoneCards())
            ids.push_back(card->CardId());
        return ids;
    }
    // A container that does not exist gives an empty list, just like an empty one. The inventory
    // is passed in so that the same check works on the live data and on a copy loaded from
    // storage.
    static std::vector<int> Saved(Save::InventorySaveData& inventory, DropZoneType type)
    {
        std::vector<int> ids;
        if (auto* cards = Inventory::GetContainerCards(inventory, type))
            for (const auto& card : *cards)
                ids.push_back(card->CardId);
        return ids;
    }

    // Declared before Hud and so destroyed after it: the rig must go before the services that were
    // added to it, the same order that Build keeps.
    CardServices Services;
    std::unique_ptr<HudRig> Hud;
    UI::BottomCardsPanel* Panel = nullptr;
};

TEST_F(BottomCardsPanelTest, WithoutArgumentsBackpackAndPouchShowAndThePouchButtonShowsThePouchAlone)
{
    Build(2);
    Show();
    EXPECT_TRUE(HeaderShown(DropZoneType::Backpack));
    EXPECT_TRUE(HeaderShown(DropZoneType::Pouch));
    EXPECT_FALSE(HeaderShown(DropZoneType::Memory)) << "no flow shows the memories";
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    EXPECT_TRUE(Tab(DropZoneType::Backpack).Button->IsOpened());
    EXPECT_FALSE(Tab(DropZoneType::Pouch).Button->IsOpened());
    EXPECT_FALSE(Panel->GetParts().HidePanelButton->Object().ActiveSelf());
    EXPECT_EQ(Title(DropZoneType::Backpack), "Backpack (2/6)");
    EXPECT_EQ(Title(DropZoneType::Memory), "Memories (0/5)") << "filled and counted all the same";
    EXPECT_EQ(Shown(DropZoneType::Backpack), (std::vector<int>{1000, 1001}));
    EXPECT_EQ(Tab(DropZoneType::Backpack).TabZoneController->MaxCardsAmount(), 6);

    // The same panel is shown a second time without a rebuild, so the new arguments have to take
    // away the backpack header that the first show left on.
    Show(std::make_shared<UI::BottomCardsPanelArgs>(std::vector<DropZoneType>{DropZoneType::Pouch}, true));
    EXPECT_FALSE(HeaderShown(DropZoneType::Backpack));
    EXPECT_TRUE(HeaderShown(DropZoneType::Pouch));
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Pouch);
    EXPECT_TRUE(Panel->GetParts().HidePanelButton->Object().ActiveSelf());

    Panel->GetParts().HidePanelButton->Press();
    Rig().RunFor(1);
    EXPECT_FALSE(Rig().Manager().IsPanelActive(PanelType::BottomCardsPanel));
}

TEST_F(BottomCardsPanelTest, ATapOnAClosedHeaderOpensItsTab)
{
    Build(1);
    Show();
    Tab(DropZoneType::Pouch).Button->GetParts().ClosedStateButton->Press();
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Pouch);
    EXPECT_TRUE(Tab(DropZoneType::Pouch).TabContent->ActiveSelf());
    EXPECT_FALSE(Tab(DropZoneType::Backpack).TabContent->ActiveSelf());
}

// A loot card dealt while the strip is up opens the tab that takes it: a battle card the memory store,
// whose header the strip does not show by default; a card the open tab takes leaves it open.
TEST_F(BottomCardsPanelTest, ALootCardOpensTheTabThatTakesItTheMemoryStoreIncluded)
{
    Build(1);
    Show();
    // The backpack is open and takes potions, so nothing should move.
    Panel->OfferTabFor(CardType::Potion);
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    Panel->OfferTabFor(CardType::Memory);
    EXPECT_TRUE(HeaderShown(DropZoneType::Memory));
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Memory);
    EXPECT_TRUE(Tab(DropZoneType::Memory).TabContent->ActiveSelf());
    EXPECT_TRUE(HeaderShown(DropZoneType::Backpack));
    // The memory tab is open now and does not take armor, so the strip has to go back to the
    // backpack.
    Panel->OfferTabFor(CardType::Armor);
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    EXPECT_TRUE(HeaderShown(DropZoneType::Memory)) << "kept until the strip is shown again";
    Panel->OfferTabFor(CardType::Resource);
    EXPECT_EQ(Tabs().CurrentTabZoneController()->DropZoneType(), DropZoneType::Backpack);
    Show();
    EXPECT_FALSE(HeaderShown(DropZoneType::Memory));
}

TEST_F(BottomCardsPanelTest, TheSliderShowsFromThreeCardsAndEachTabKeepsItsPosition)
{
    Build(2);
    Show();
    EXPECT_FALSE(SliderShown()) << "two cards need no slider";
    // Two and three cards sit on either side of the limit for the slider.
    Build(3);
    Show();
    EXPECT_TRUE(SliderShown());
    // A value away from the middle, so that a restored position (0.8) can be told from a fresh one
    // (0.5).
    Panel->GetParts().Slider->SetValue(0.8f);
    Tabs().SelectTab(DropZoneType::Pouch);
    EXPECT_FLOAT_EQ(Panel->GetParts().Slider->Value(), 0.5f) << "another tab starts in the middle";
    // The pouch holds one card, so its slider is hidden, though its value can still be read.
    EXPECT_FALSE(SliderShown());
    Tabs().SelectTab(DropZoneType::Backpack);
    EXPECT_FLOAT_EQ(Panel->GetParts().Slider->Value(), 0.8f);
}

TEST_F(BottomCardsPanelTest, ThePouchPerkAddsItsSlotsOnceAndDroppingItTakesThemBack)
{
    Build(0, PlayerPerkType::Stocktaking);
    Show();
    auto& inventory = Rig().Cards.GetInventorySaveData();
    // The pouch's own 4 slots and the perk's 2 make 6.
    EXPECT_EQ(Title(DropZoneType::Pouch), "Pouch (1/6)");
    EXPECT_EQ(Inventory::GetContainerAdditionalCards(inventory, DropZoneType::Pouch), 2);
    EXPECT_EQ(Tab(DropZoneType::Pouch).TabZoneController->MaxCardsAmount(), 6);
    // The extra slots must be set, not added again: a second addition would give 4 + 2 + 2 = 8.
    Tabs().UpdateTab(DropZoneType::Pouch);
    EXPECT_EQ(Title(DropZoneType::Pouch), "Pouch (1/6)") << "a second refresh changes nothing";
    EXPECT_EQ(Inventory::GetContainerAdditionalCards(inventory, DropZoneType::Pouch), 2);

    // The perk is changed straight in the save, so the tab is refreshed by hand. The limit then
    // falls from 6 back to 4.
    Rig().Save().PerkSaveData->FirstPerk->PerkType = PlayerPerkType::None;
    Tabs().UpdateTab(DropZoneType::Pouch);
    EXPECT_EQ(Title(DropZoneType::Pouch), "Pouch (1/4)");
    EXPECT_EQ(Inventory::GetContainerAdditionalCards(inventory, DropZoneType::Pouch), 0);
    EXPECT_EQ(Tab(DropZoneType::Pouch).TabZoneController->MaxCardsAmount(), 4);
}

TEST_F(BottomCardsPanelTest, ADragFromBackpackToPouchStoresBothContainers)
{
    // The backpack now holds a junk card and a potion that share the id 1000, which is why the
    // potion is looked up by its type below.
    Build(1, PlayerPerkType::None, true);
    Show();
    // The card file goes to the game's data folder, as in the game.
    Rig().System.SetDataFolder(Rig().App->Data());
    Rig().Saves.Initialize();
    Rig().Saves.ChangeSaveEnabled(true);
    Rig().Saves.ChangeCheatSaveEnabled(true);
    Zones::DraggableCardController* potion = nullptr;
    for (auto* card : Tab(DropZoneType::Backpack).TabZoneController->GetZoneCards())
        if (card->CardType == CardType::Potion)
            potion = card->Object().GetComponent<Zones::DraggableCardController>();
    ASSERT_NE(potion, nullptr);
    // One event object goes through the whole drag, and PointerDrag tells the zone which card is
    // being carried.
    Engine::PointerEventData event;
    event.PointerDrag = &potion->Object();
    potion->OnBeginDrag(event);
    ASSERT_FALSE(event.CancelDrag);
    // The card rests on the pouch's header until its tab opens, then goes down into the row.
    Tabs().SelectTab(DropZoneType::Pouch);
    Rig().RunFor(0.1);
    auto* pouch = Tab(DropZoneType::Pouch).TabZoneController.Get();
    pouch->OnPointerEnter(event);
    // The drop comes before the end of the drag, so the zone has taken the card by the time the
    // card finishes its own drag.
    pouch->OnDrop(event);
    potion->OnEndDrag(event);
    Rig().RunFor(1);

    auto& inventory = Rig().Cards.GetInventorySaveData();
    EXPECT_EQ(Saved(inventory, DropZoneType::Backpack), std::vector<int>{1000});
    // The dropped potion goes behind the one already there: 1001 first, then 1000.
    EXPECT_EQ(Saved(inventory, DropZoneType::Pouch), (std::vector<int>{1001, 1000}));
    EXPECT_EQ(Title(DropZoneType::Backpack), "Backpack (1/6)");
    EXPECT_EQ(Title(DropZoneType::Pouch), "Pouch (2/4)");
    // Reads the cards back through the save service, so a move that changed only the inventory in
    // memory would fail here.
    auto stored = Rig().Run(Rig().Saves.LoadPlayerCards());
    ASSERT_TRUE(stored && stored->inventorySaveData);
    EXPECT_EQ(Saved(*stored->inventorySaveData, DropZoneType::Backpack), std::vector<int>{1000});
    EXPECT_EQ(Saved(*stored->inventorySaveData, DropZoneType::Pouch), (std::vector<int>{1001, 1000}));
}

TEST_F(BottomCardsPanelTest, TwoForceRemovalsOfOneTabInOneFrameLeaveOneViewPerSavedCard)
{
    // Four cards carry the ids 1000 to 1003 once each, so each removal names exactly one card.
    Build(4);
    Show();
    auto& inventory = Rig().Cards.GetInventorySaveData();
    auto* cards = Inventory::GetContainerCards(inventory, DropZoneType::Backpack);
    ASSERT_NE(cards, nullptr);
    // The card leaves the saved list before the signal is fired, so a refresh caused by the signal
    // already finds the shorter list.
    cards->erase(cards->begin());
    Rig().Bus.Fire(Events::CardForceRemovedSignal(DropZoneType::Backpack, CardType::Junk, 1000));
    // The first card is now 1001. No frame runs between the two signals, so the second one arrives
    // before any work the first left for later frames.
    cards->erase(cards->begin());
    Rig().Bus.Fire(Events::CardForceRemovedSignal(DropZoneType::Backpack, CardType::Junk, 1001));
    Rig().RunFor(1);
    EXPECT_EQ(Shown(DropZoneType::Backpack), (std::vector<int>{1002, 1003}));
    EXPECT_EQ(Tab(DropZoneType::Backpack).TabZoneController->CardsCount, 2);
    EXPECT_EQ(Title(DropZoneType::Backpack), "Backpack (2/6)");
    EXPECT_EQ(Saved(inventory, DropZoneType::Backpack), (std::vector<int>{1002, 1003}))
        << "nothing saved twice";
}

// Writes the strip over a full backpack of twelve when CV_WINDOW_PNG_DIR names a folder.
TEST_F(BottomCardsPanelTest, RendersAFullBackpackForALook)
{
    // The skip leaves the test before Build, so a normal run does not pay for the picture rig.
    if (!std::getenv("CV_WINDOW_PNG_DIR"))
        GTEST_SKIP() << "set CV_WINDOW_PNG_DIR to look at the panel";
    Build(12, PlayerPerkType::None, false, true);
    Show();
    EXPECT_EQ(Title(DropZoneType::Backpack), "Backpack (12/12)");
    EXPECT_TRUE(SliderShown());
    Rig().RunFor(0.5);
    EXPECT_TRUE(Rig().Picture("hud_bottom_full_backpack"));
}

} // namespace
