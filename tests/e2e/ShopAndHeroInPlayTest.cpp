/*
 * Plays three paths through the running game from end to end: the shop opened from the hero's
 * strip, the hero's sheet with its perks, and a merchant's row of offers. The fixture starts the
 * game under a fixed seed and hands the tests the container, the window manager and the profile. A
 * test first writes gold, crystals, equipment or perk slots straight into the player's data, then
 * acts through taps and drags and advances game time so that windows can react. Results are read
 * back from the windows as well as from the profile, the save data and the backpack zone.
 */
#include "GameStart.h"

#include "engine/async/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"
#include "game/windows/PlayerPerksWindow.h"
#include "game/windows/PlayerWindow.h"
#include "game/windows/PlayerWindowPopupController.h"
#include "game/windows/PlayerWindowPopupState.h"
#include "game/windows/PlayerWindowTab.h"
#include "game/windows/PlayerWindowTabController.h"
#include "game/windows/PlayerWindowTabItemBase.h"
#include "game/windows/ShopCardChest.h"
#include "game/windows/ShopCardGold.h"
#include "game/windows/ShopWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

using namespace TestSupport;
namespace UI = Cindervault::UI;
namespace GameLogic = Cindervault::GameLogic;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::CardBodyType;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::GlobalEnums::WindowType;
using GameLogic::Player::PlayerProfile;

// Googletest builds a new fixture object for each test, so the harness is started again and the
// amounts and pointers of one test do not reach the next. The helpers look their objects up on
// each call instead of caching them, since a panel or window may exist only after it has been
// shown.
class ShopAndHeroInPlayTest : public ::testing::Test
{
protected:
    // The call is written with its namespace because the plain name would find the member that is
    // being initialised here. The fixed seed keeps runs comparable.
    ShopAndHeroInPlayTest() : Game(TestSupport::Game(), Harness::Settings{.Seed = 3, .Renderer = Renderer()})
    {
    }
    // Static because its result is needed while the harness member is still under construction.
    static Engine::RendererKind Renderer()
    {
        // An unset variable gives null and an empty one gives a string that ends at once; both
        // count as no folder and select the null renderer. Picture() repeats the same condition,
        // so screenshots are asked for only when the automatic renderer was chosen.
        const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
        return dir && *dir ? Engine::RendererKind::Automatic : Engine::RendererKind::Null;
    }
    void SetUp() override
    {
        // A fatal assertion inside a helper returns only from that helper, so the failure has to
        // be asked for before going on. Googletest skips the test body when SetUp ends with a
        // fatal failure.
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        // The title screen covers the table until a room is entered.
        for (const char* part : {"UiRoot/Table/Title", "UiRoot/Table/Subtitle", "UiRoot/Table/Shade"})
            if (Engine::GameObject* object = Game.Find(part))
                object->SetActive(false);
    }
    Engine::Container& Container() { return Game.App().GetContainer(); }
    UI::UIManager& Manager() { return *Boot(Game).Ui().Manager; }
    PlayerProfile& Profile() { return Container().Resolve<PlayerProfile>(); }
    void Picture(const char* name)
    {
        // Does nothing when no folder is given, so the tests can call it freely without changing
        // their outcome.
        if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        {
            EXPECT_TRUE(Game.Screenshot(std::filesystem::path(dir) / name));
        }
    }
    // The inventory's backpack, as the bottom panel will hold it: over the windows, where the panel lies
    // beside the hero sheet and the merchant.
    GameLogic::DropZoneController& Backpack()
    {
        // The inventory strip's own backpack, once the strip is up.
        Engine::Forget(Manager().ShowPanel(PanelType::BottomCardsPanel));
        // The result of showing the panel is dropped, so nothing waits for it; this second of game
        // time is what lets the strip come up before its zone is looked for.
        Game.AdvanceSeconds(1);
        // A registered zone is not enough: it must also be active with all its parents, or cards
        // could not be dropped on it. If it is missing or inactive, a zone is built below instead.
        if (auto* shown = Container().Resolve<GameLogic::DragAndDropManager>().GetDropZoneController(
                DropZoneType::Backpack);
            shown && shown->Object().ActiveInHierarchy())
            return *shown;
        Engine::GameObject* table = Boot(Game).Ui().OverlayLayer;
        // The fatal assertions of googletest return without a value and so cannot be used in a
        // function that returns a reference; this check only records the failure.
        EXPECT_NE(table, nullptr);
        GameLogic::DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::Backpack;
        settings.MaxCardsAmount = 6;
        settings.CardScale = {0.5f, 0.5f};
        // The merchant test drags a weapon and the hero's sheet sends back a piece of armour, so
        // both types must stay in this list for the built zone to serve them.
        settings.SupportedCardTypes = {CardType::Weapon, CardType::Armor, CardType::Potion, CardType::Junk};
        auto& zone = GameLogic::DropZoneTemplate::Build(
            *table, GameLogic::DropZoneLayout{"Backpack", {40, 1500, 1000, 380}, 12}, settings);
        // The zone is built by hand after the scene has started, so its tree is injected from the
        // container before a test uses it.
        Cindervault::Installers::SceneInjector::InjectTree(Container(), zone.Object());
        return zone;
    }
    // Shows the hero's strip and gives it a second to appear. The reference belongs to the panel
    // that the manager holds, and the tests keep using it after other windows have opened.
    UI::TopPlayerPanel& TopPanel()
    {
        Engine::Forget(Manager().ShowPanel(PanelType::TopPlayerPanel));
        Game.AdvanceSeconds(1);
        auto* panel = Manager().GetPanel<UI::TopPlayerPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    Harness Game;
};

// From the crystal plus button of the hero's strip: a gold pack for crystals, then a crystal chest laid on
// the table behind the faded shop, opened by a tap, and the shop back once its loot is done.
TEST_F(ShopAndHeroInPlayTest, TheShopSellsGoldAndOpensAChestOnTheTable)
{
    // Amounts are changes, not totals. The crystals are added to what the profile holds, so the
    // later checks for 35 and 5 depend on its starting amount, while the gold is brought to zero
    // by taking away its own amount. Gold is handled as text, hence the minus sign put in front of
    // the string.
    Profile().ChangeResource(ResourceType::Crystals, "45", false);
    Profile().ChangeResource(ResourceType::Gold, "-" + Profile().GoldAmount(), false);
    UI::TopPlayerPanel& top = TopPanel();
    Game.Tap(top.ResourceBars()->GetParts().CrystalsPlusButton->Object());
    Game.AdvanceSeconds(1);
    auto* shop = Manager().GetWindow<UI::ShopWindow>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->IsShown());
    EXPECT_EQ(Manager().ActiveWindow(), shop) << "opened from a plus button the shop is the active window";

    UI::ShopCardGold* gold = nullptr;
    UI::ShopCardChest* silver = nullptr;
    // The row mixes card types, and a failed cast gives null, so other cards are passed over. The
    // first gold pack is kept, while the chest is recognised by its price of 30 crystals.
    for (const auto& card : shop->GetParts().ShopButtons)
    {
        if (auto* pack = dynamic_cast<UI::ShopCardGold*>(card.Get()); pack && !gold)
            gold = pack;
        if (auto* chest = dynamic_cast<UI::ShopCardChest*>(card.Get());
            chest && chest->GetOffer().CrystalsPrice == 30)
            silver = chest;
    }
    ASSERT_TRUE(gold && silver);
    // The list stands on the crystals: back up to the gold packs, as the player would scroll.
    shop->ScrollToSection(UI::ShopWindowScrollTarget::GoldSection);
    // The list gets time to come to rest, so that the tap meets the button where it finally
    // stands.
    Game.AdvanceSeconds(1);
    Game.Tap(gold->BuyButton()->Object());
    Game.AdvanceSeconds(2);
    EXPECT_EQ(Profile().CrystalsAmount(), 35);
    EXPECT_EQ(Profile().GoldAmount(), "600");
    Picture("ShopInPlay_gold.png");

    shop->ScrollToSection(UI::ShopWindowScrollTarget::ChestsSection);
    Game.AdvanceSeconds(1);
    Game.Tap(silver->BuyButton()->Object());
    // Two stages are awaited in order: first the chest card exists, then the faded shop stops
    // catching touches. A tap on the chest before the second stage would still meet the shop lying
    // over the table.
    ASSERT_TRUE(Game.WaitUntil([&] { return shop->CurrentChestCard() != nullptr; }, 3));
    ASSERT_TRUE(Game.WaitUntil([&] { return !shop->GetParts().FadeGroup->BlocksRaycasts(); }, 5))
        << "the table takes the touches once the chest is up";
    // The chest is paid for by now: 35 left after the gold pack, less 30, gives 5.
    EXPECT_EQ(Profile().CrystalsAmount(), 5);
    GameLogic::Cards::CardChest* chest = shop->CurrentChestCard();
    // The shop is made invisible through its canvas group alone. Its object stays active, which is
    // why the opacity and the active flag are checked separately.
    EXPECT_TRUE(shop->Object().ActiveSelf()) << "the shop never hides itself as the window under the chest";
    EXPECT_EQ(shop->UnderlayWindow(), nullptr);
    EXPECT_FLOAT_EQ(shop->GetParts().FadeGroup->Alpha(), 0);
    Picture("ShopInPlay_chest.png");
    auto* bottom = Manager().GetPanel<UI::BottomCardsPanel>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(bottom->GetParts().HidePanelButton);
    EXPECT_FALSE(bottom->GetParts().HidePanelButton->Object().ActiveSelf())
        << "the inventory stays up while the chest lies on the table";

    Game.Tap(chest->Object());
    Game.AdvanceSeconds(2);
    // The loot drop of the dungeon ends the chest's drop; until the drop manager deals loot, its end is
    // played here.
    chest->OnDropEnded();
    // Ending the drop does not bring the shop back at once, so the end of the opening is awaited
    // before its opacity and touch handling are checked.
    ASSERT_TRUE(Game.WaitUntil([&] { return !shop->IsChestOpening(); }, 3));
    EXPECT_TRUE(shop->IsShown());
    EXPECT_FLOAT_EQ(shop->GetParts().FadeGroup->Alpha(), 1);
    EXPECT_TRUE(shop->GetParts().FadeGroup->Interactable());
    EXPECT_TRUE(top.Buttons()->GetButton(UI::TopPlayerPanelButtonType::Shop)->IsInteractable());
    Game.Tap(shop->GetParts().BtnClose->Object());
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(shop->IsShown());
}

// The hero's sheet from a tap on the portrait: the armour tab, the item popup over the worn hood, taking it
// off into the backpack; then the perks, a perk added to the open slot and chosen, and back to the sheet,
// the hero's strip coming back only once the sheet closes.
TEST_F(ShopAndHeroInPlayTest, TheHeroSheetTakesTheHoodOffIntoTheBackpackAndAPerkIsChosen)
{
    GameLogic::DropZoneController& backpack = Backpack();
    // Counted before the hood is taken off, so the later check measures the difference and holds
    // whatever the backpack already contains.
    const std::size_t carried = backpack.GetZoneCards().size();
    // The hood goes into the equipment data before the sheet is opened, and the head item is later
    // expected to show its enabled state because of it.
    auto& equipment = Container().Resolve<GameLogic::Player::PlayerCards>().GetEquipmentSaveData();
    equipment.ArmorSaveDatas.push_back(
        std::make_shared<Save::ArmorCardSaveData>(CardType::Armor, 1000, CardBodyType::Head));
    // The first perk slot is open to this hero.
    auto& slots = Profile().GetProfileSaveData()->PerkSaveData->AllPerks;
    // Slot 0 is indexed right after this. The list is held by reference, so the perk chosen in the
    // window can be read from the same slot at the end.
    ASSERT_FALSE(slots.empty());
    slots[0]->PerkType = Cindervault::GlobalEnums::PlayerPerkType::None;
    slots[0]->UnlockLevel = 1;
    slots[0]->IsNeedShowTransition = false;

    UI::TopPlayerPanel& top = TopPanel();
    auto* portrait = top.Object().GetComponentInChildren<GameLogic::DropZonePlayerController>();
    ASSERT_NE(portrait, nullptr);
    Game.Tap(portrait->Object());
    Game.AdvanceSeconds(1);
    auto* window = Manager().GetWindow<UI::PlayerWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown()) << "a tap on the portrait opens the hero's sheet";
    EXPECT_FALSE(Manager().IsPanelActive(PanelType::TopPlayerPanel));
    EXPECT_TRUE(Manager().IsPanelActive(PanelType::TopResourcesPanel));
    auto& tabs = *window->GetParts().TabController;
    Game.Tap(tabs.GetParts().ArmorTab->GetParts().TabButton->Object());
    Game.AdvanceSeconds(1);
    ASSERT_EQ(tabs.CurrentTab(), tabs.GetParts().ArmorTab.Get());
    // The first item of the armour tab is the head slot, matching the body type of the hood added
    // above; at() throws if the tab has no items.
    UI::PlayerWindowTabItemBase& head = *tabs.GetParts().ArmorTab->TabItems().at(0);
    ASSERT_TRUE(head.GetParts().EnabledState->ActiveSelf());
    Game.Tap(head.Object());
    Game.Step(2);
    auto& popup = *tabs.GetParts().Popup;
    ASSERT_TRUE(popup.IsOpen());
    Picture("PlayerInPlay_popup.png");
    const UI::PlayerWindowPopupState* armor = nullptr;
    // The popup holds several states told apart by the card type they show; the unequip button
    // must come from the armour one, since that is the face opened for the hood.
    for (const auto& state : popup.GetParts().States)
        if (state->FaceCardType() == CardType::Armor)
            armor = state.Get();
    ASSERT_NE(armor, nullptr);
    Game.Tap(armor->GetParts().UnequipButton->Object());
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(backpack.GetZoneCards().size(), carried + 1);
    EXPECT_TRUE(head.GetParts().DisabledState->ActiveSelf());

    Game.Tap(window->GetParts().PerksBtn->Object());
    Game.AdvanceSeconds(1);
    auto* perks = Manager().GetWindow<UI::PlayerPerksWindow>();
    ASSERT_NE(perks, nullptr);
    ASSERT_TRUE(perks->IsShown());
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(Manager().IsPanelActive(PanelType::TopPlayerPanel)) << "not between the sheet and its perks";
    // Follows from the slot data set at the start: no perk, unlock level 1 and no pending
    // transition.
    ASSERT_EQ(perks->FaceOf(0), UI::PerkCardFace::Unlocked);
    Game.Tap(perks->GetParts().Perks[0].BtnAdd->Object());
    Game.AdvanceSeconds(1.5);
    ASSERT_TRUE(perks->State().IsReplacing());
    // Copied before the choice is confirmed. The test does not fix which perk is offered, so it
    // compares the saved slot with whatever was preselected here.
    const Cindervault::GlobalEnums::PlayerPerkType offered = perks->State().ReplaceToPerk();
    ASSERT_NE(offered, Cindervault::GlobalEnums::PlayerPerkType::None)
        << "the first offer is chosen for the player";
    Picture("PerksInPlay_offers.png");
    Game.Tap(perks->GetParts().BtnChoose->Object());
    Game.AdvanceSeconds(1.5);
    EXPECT_EQ(slots[0]->PerkType, offered);
    EXPECT_EQ(perks->FaceOf(0), UI::PerkCardFace::Active);
    Game.Tap(perks->GetParts().BtnClose->Object());
    // Both conditions are needed because one window gives way to the other, and either alone could
    // hold halfway through the change.
    ASSERT_TRUE(Game.WaitUntil([&] { return window->IsShown() && !perks->IsShown(); }, 3))
        << "the sheet comes back";
    Game.AdvanceSeconds(1);
    // The sheet was left on the armour tab but returns on the weapons tab, so the earlier tab is
    // not remembered.
    EXPECT_EQ(tabs.CurrentTab(), tabs.GetParts().WeaponsTab.Get());
    EXPECT_FALSE(Manager().IsPanelActive(PanelType::TopPlayerPanel));

    Game.Tap(window->GetParts().CloseBtn->Object());
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(Manager().IsPanelActive(PanelType::TopPlayerPanel)) << "the hero's strip comes back";
}

// A merchant: an offer bought with a tap and a confirmation, closing refused while it lies in the row, the
// sell tab shown by a tap.
TEST_F(ShopAndHeroInPlayTest, AMerchantSellsACardThatMustBeTakenBeforeLeaving)
{
    GameLogic::DropZoneController& backpack = Backpack();
    // The gold is not cleared first here, so the check after the purchase, 500 less the price,
    // counts on a hero who starts with none.
    Profile().ChangeResource(ResourceType::Gold, "500", false);
    Engine::Forget(Manager().ShowWindow(WindowType::NpcMerchantShopWindow,
                                        std::make_shared<UI::NpcMerchantShopWindowArgs>(100)));
    // The window is looked up afresh on each try and may still be null, so the pointer is tested
    // before it is used. Once this has passed, the window can be dereferenced below.
    ASSERT_TRUE(Game.WaitUntil(
        [&]
        {
            auto* shown = Manager().GetWindow<UI::NpcMerchantShopWindow>();
            return shown && shown->IsShown();
        },
        5));
    auto& window = *Manager().GetWindow<UI::NpcMerchantShopWindow>();
    auto& tabs = *window.GetParts().TabController;
    auto& buy = *tabs.GetParts().BuyTab;
    ASSERT_EQ(buy.OfferCards().size(), 9u);
    Game.AdvanceSeconds(1);
    Picture("MerchantInPlay_buy.png");

    GameLogic::Cards::CardBase* weapon = nullptr;
    // Takes the first weapon in the row; the backpack built by the fixture accepts that type,
    // which the drag further down needs.
    for (auto* card : buy.OfferCards())
        if (card->GetCardType() == CardType::Weapon && !weapon)
            weapon = card;
    ASSERT_NE(weapon, nullptr);
    // Read before the purchase, while the card still stands as an offer. The price is text and is
    // turned into a number for the sum: a price of "120" would leave "380".
    const auto [resource, price] = weapon->GetCardPriceContainer()->GetPrice();
    EXPECT_EQ(resource, ResourceType::Gold);
    Game.Tap(weapon->Object());
    Game.AdvanceSeconds(1);
    auto* confirm = Manager().GetWindow<UI::ConfirmationWindow>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->IsShown());
    // The tap on the card only asks; the gold is checked after this confirmation.
    Game.Tap(confirm->GetParts().BtnConfirm->Object());
    Game.AdvanceSeconds(1);
    EXPECT_EQ(Profile().GoldAmount(), std::to_string(500 - std::stoi(price)));
    // A bought card stays in the merchant's row until it is dragged away, and this count is what
    // the refused closing below goes with.
    EXPECT_EQ(buy.BoughtNotTakenCardsCount(), 1);

    Game.Tap(window.GetParts().CloseButton->Object());
    Game.AdvanceSeconds(1);
    auto* info = Manager().GetWindow<UI::InfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShown()) << "the bought card is still in the row";
    EXPECT_TRUE(window.IsShown());
    // The popup is dismissed before the drag, so that it no longer lies between the player and the
    // row.
    Game.Tap(info->GetParts().BtnOk->Object());
    Game.AdvanceSeconds(1);
    // Taken after the purchase and just before the drag, so the increase of one is due to the drag
    // alone.
    const int carried = backpack.CardsCount;
    Game.Drag(weapon->Object(), backpack.Object(), 12);
    Game.AdvanceSeconds(1);
    // Dropping the card in the backpack settles the purchase: the count falls back from 1 to 0 as
    // the backpack gains its card.
    EXPECT_EQ(buy.BoughtNotTakenCardsCount(), 0);
    EXPECT_EQ(backpack.CardsCount, carried + 1);

    Game.Tap(tabs.GetParts().SellTab->GetTabParts().TabButton->Object());
    Game.AdvanceSeconds(1);
    EXPECT_EQ(tabs.CurrentTab(), tabs.GetParts().SellTab.Get());
    EXPECT_FALSE(tabs.GetParts().BuyTab->IsPageActive());
    Picture("MerchantInPlay_sell.png");
}

} // namespace
