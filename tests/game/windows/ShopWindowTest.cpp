/*
 * Runs the real shop window with its gold, crystal and chest cards against fake store,
 * advertisement and cloud services. Config sets the purse, Start builds a new rig and binds the
 * fakes and the two modules, and Open shows the window, optionally aimed at a section. A test then
 * taps a card's buy button, plays the outside answer through the fake and reads the profile,
 * messages, preferences or scroll position. Neither module is initialised by Start, so a test
 * decides when the store or the advertisements begin to answer.
 */
#include "../hud/HudRig.h"

#include "engine/services/FakeAdService.h"
#include "engine/services/FakeCloudServices.h"
#include "engine/services/FakeStoreService.h"
#include "engine/storage/Prefs.h"
#include "game/dungeon/ILootDropState.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/player/profile/PurchaseRewardGranter.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/ShopCardChest.h"
#include "game/windows/ShopCardCrystals.h"
#include "game/windows/ShopCardGold.h"
#include "game/windows/ShopWindow.h"

#include <memory>
#include <string>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::WindowType;
namespace Modules = Cindervault::Utils::Modules;
using Modules::PurchaseProductType;

// IsProcessing is the test's switch for loot still being dealt; DisableTableCard keeps the last
// value the shop passed in.
struct LootDrop final : Cindervault::Dungeon::ILootDropState
{
    bool IsDropProcessing() const override { return IsProcessing; }
    void SetDisableTableCard(bool disable) override { DisableTableCard = disable; }
    bool IsProcessing = false;
    bool DisableTableCard = true;
};

class ShopWindowTest : public ::testing::Test
{
protected:
    // Gold is text because it may carry a magnitude suffix, as in "2.5K"; crystals are a plain
    // number. The prices come from the shipped tables, so the tests that count on one assert it
    // first.
    WindowRig::Options Config(int crystals, std::string gold = "100")
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        save.GoldAmount = std::move(gold);
        save.CrystalsAmount = crystals;
        options.Profile = std::move(save);
        return options;
    }

    void Start(WindowRig::Options options, int adWatched = 0)
    {
        // The old rig goes before a new one is built, because both would hold the same fakes. The
        // old modules live until they are replaced further down, when no rig refers to them any
        // more.
        Hud.reset();
        Hud = std::make_unique<HudRig>(std::move(options));
        WindowRig& rig = *Hud->Rig;
        Engine::Container& ioc = rig.Ioc();
        // Written before the modules and the window exist, so they start from this count as they
        // would after an earlier session.
        ioc.Resolve<Engine::Prefs>().SetInt(Cindervault::Utils::PrefsNames::ShopAdChestWatched, adWatched);
        ioc.Bind<Cindervault::Utils::InternetConnectionChecker>(std::string());
        ioc.BindInstance<Engine::ICloudServices>(Cloud);
        ioc.BindInstance<Engine::IStoreService>(Store);
        ioc.BindInstance<Cindervault::Dungeon::ILootDropState>(Drop);
        ioc.Bind<Cindervault::GameLogic::Player::PurchaseRewardGranter>()
            .As<Modules::IPurchaseRewardGranter>();
        Modules::PurchaseModuleParameters purchases;
        // Two products for the shop's packs: the third crystal pack has no store product and keeps
        // its dashes. The last number matches the crystals paid out: buying "s" with 3 held gives
        // 28.
        purchases.ConsumableProducts = {{PurchaseProductType::CrystalsExtraSmall, "xs", "---", 10},
                                        {PurchaseProductType::CrystalsSmall, "s", "---", 25}};
        Purchases = ioc.Instantiate<Modules::PurchaseModule>(purchases);
        ioc.BindInstance(*Purchases);
        Modules::AdsModuleParameters ads;
        ads.AppKey = "app";
        ads.RewardedAdId = "rewarded";
        ads.InterstitialAdId = "interstitial";
        Ads = ioc.Instantiate<Modules::AdsModule>(ads);
        ioc.BindInstance(*Ads);
    }

    UI::ShopWindow& Open(UI::ShopWindowScrollTarget target = UI::ShopWindowScrollTarget::None)
    {
        return Hud->Rig->Show<UI::ShopWindow>(WindowType::ShopWindow,
                                              std::make_shared<UI::ShopWindowArgs>(target));
    }
    template <typename T> T& Card(UI::ShopWindow& shop, int index = 0)
    {
        // The counter advances only on cards of type T, so index 1 for crystals is the second
        // crystal card, whatever chests and gold packs stand before it.
        int seen = 0;
        for (const auto& card : shop.GetParts().ShopButtons)
            if (auto* typed = dynamic_cast<T*>(card.Get()); typed && seen++ == index)
                return *typed;
        ADD_FAILURE() << "no such offer";
        return *dynamic_cast<T*>(shop.GetParts().ShopButtons.front().Get());
    }
    // Where the crystal section's top stands inside the list's view, 0 being the view's top edge.
    float CrystalsSectionTop(UI::ShopWindow& shop)
    {
        for (const auto& section : shop.GetParts().ScrollSections)
            if (section.ScrollTargetType == UI::ShopWindowScrollTarget::CrystalsSection)
            {
                Engine::Vec2 corners[4];
                section.SectionRect->GetWorldCorners(corners);
                Engine::Vec2 local;
                Engine::RectTransform& view = *shop.GetParts().Scroll->Viewport();
                // The corner and the view's rectangle are both in the view's local space, so
                // subtracting the rectangle's top gives the distance from the top edge. With a
                // rectangle top of -300 and a corner at -120 the result is 180; a section scrolled
                // past the edge gives a negative number.
                view.WorldToLocal(corners[0], local);
                return local.Y - view.Rect().Y;
            }
        return -1;
    }
    // The crystal section from its title to its last pack inside the list's view: scrolled to, as far as
    // the list reaches.
    bool CrystalsSectionInView(UI::ShopWindow& shop)
    {
        Engine::RectTransform& view = *shop.GetParts().Scroll->Viewport();
        Engine::RectTransform& content = *shop.GetParts().Scroll->Content();
        // The section can't rise to the view's top once the list has reached its end, so the end
        // being visible counts instead. With a view 800 high and content 2000 high, full scroll
        // puts the content top at -1200 and its bottom at 800. One unit of slack absorbs rounding.
        const float listBottom = ContentTop(shop) + content.Rect().H;
        return CrystalsSectionTop(shop) >= -1 && listBottom <= view.Rect().H + 1;
    }
    float ContentTop(UI::ShopWindow& shop)
    {
        Engine::RectTransform& view = *shop.GetParts().Scroll->Viewport();
        Engine::Vec2 corners[4];
        shop.GetParts().Scroll->Content()->GetWorldCorners(corners);
        Engine::Vec2 local;
        view.WorldToLocal(corners[0], local);
        return local.Y - view.Rect().Y;
    }
    WindowRig& Rig() { return *Hud->Rig; }

    // Declared first, so they outlive the rig that holds them.
    Engine::FakeCloudServices Cloud;
    Engine::FakeStoreService Store;
    LootDrop Drop;
    // Members are destroyed from the last to the first: the rig goes before the modules bound into
    // it, and the modules before the fakes they call.
    std::unique_ptr<Modules::PurchaseModule> Purchases;
    std::unique_ptr<Modules::AdsModule> Ads;
    std::unique_ptr<HudRig> Hud;
};

// The shop as the player sees it, with the shipped art and texts, opened on its crystal packs. The pictures
// go to $CV_WINDOW_PNG_DIR when that is set.
TEST_F(ShopWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "de_DE", "ja_JP"})
    {
        WindowRig::Options options = Config(120, "2.5K");
        options.Picture = true;
        options.Language = language;
        Start(std::move(options));
        // The store's answer is raised after initialising and one frame, and before the window
        // opens, so the first picture already has real prices.
        Purchases->Initialize();
        Rig().Frames(1);
        Store.RaiseProductsFetched({{"xs", "0,99 €"}, {"s", "1,99 €"}});
        Open();
        Rig().RunFor(1);
        EXPECT_TRUE(Rig().Picture(std::string("ShopWindow_") + language));
        // Hiding first makes the next call a real opening with its own scroll target.
        Rig().Run(Rig().Manager().HideWindow(WindowType::ShopWindow));
        Open(UI::ShopWindowScrollTarget::CrystalsSection);
        Rig().RunFor(1);
        EXPECT_TRUE(Rig().Picture(std::string("ShopWindow_crystals_") + language));
    }
}

TEST_F(ShopWindowTest, AGoldPackForExactlyItsPriceLeavesNoCrystalsAndOneLessScrollsToTheCrystals)
{
    struct Case
    {
        int Crystals;
        int CrystalsAfter;
        const char* GoldAfter;
        bool Scrolled;
    };
    // With 10 crystals the pack costs them all and gold goes from 100 to 100 + 600 = 700. With 9
    // nothing is spent and the list moves to the crystal packs instead.
    for (const Case c : {Case{10, 0, "700", false}, Case{9, 9, "100", true}})
    {
        SCOPED_TRACE(c.Crystals);
        Start(Config(c.Crystals));
        auto& shop = Open();
        auto& pack = Card<UI::ShopCardGold>(shop);
        ASSERT_EQ(pack.GetOffer().CrystalsPrice, 10);
        ASSERT_EQ(pack.GetOffer().GoldValue, "600");
        EXPECT_EQ(pack.GetParts().PriceText->GetText(), "10");
        const float before = CrystalsSectionTop(shop);
        // If the section already stood at the top, a scroll could not be told from staying put.
        ASSERT_GT(before, 1) << "the crystals start below the view's top";
        Rig().Tap(pack.BuyButton());
        Rig().RunFor(1);
        EXPECT_EQ(Rig().Profile.CrystalsAmount(), c.CrystalsAfter);
        EXPECT_EQ(Rig().Profile.GoldAmount(), c.GoldAfter);
        if (c.Scrolled)
            EXPECT_TRUE(CrystalsSectionInView(shop)) << CrystalsSectionTop(shop);
        else
            EXPECT_NEAR(CrystalsSectionTop(shop), before, 1) << "the list stays where it was";
    }
}

TEST_F(ShopWindowTest, OpenedOnASectionTheListScrollsThereAndWithoutOneItStaysPut)
{
    Start(Config(0));
    auto& shop = Open(UI::ShopWindowScrollTarget::CrystalsSection);
    // At 0.15 the scroll is still under way and at 0.15 + 0.2 = 0.35 it has to be finished, so the
    // two checks bracket its length.
    Rig().RunFor(0.15);
    EXPECT_FALSE(CrystalsSectionInView(shop)) << "still on its way";
    Rig().RunFor(0.2);
    EXPECT_TRUE(CrystalsSectionInView(shop));
    const float scrolled = CrystalsSectionTop(shop);
    Rig().Run(Rig().Manager().HideWindow(WindowType::ShopWindow));
    Open();
    Rig().RunFor(0.5);
    EXPECT_NEAR(CrystalsSectionTop(shop), scrolled, 1) << "no section asked: the list keeps its place";
}

TEST_F(ShopWindowTest, CrystalPricesAreTheStoresTextOnceItAnswersAndAnEmptyOneReadsDashes)
{
    Start(Config(0));
    auto& shop = Open();
    auto& extraSmall = Card<UI::ShopCardCrystals>(shop, 0);
    auto& small = Card<UI::ShopCardCrystals>(shop, 1);
    auto& medium = Card<UI::ShopCardCrystals>(shop, 2);
    EXPECT_EQ(extraSmall.GetParts().PriceText->GetText(), "---") << "before the store answers";
    Purchases->Initialize();
    Rig().Frames(1);
    // The cards are already on screen, so their texts must change in place when the answer comes.
    Store.RaiseProductsFetched({{"xs", "$0.99"}, {"s", ""}});
    EXPECT_EQ(extraSmall.GetParts().PriceText->GetText(), "$0.99");
    EXPECT_EQ(small.GetParts().PriceText->GetText(), "---") << "an empty store price";
    EXPECT_EQ(medium.GetParts().PriceText->GetText(), "---") << "a pack the store does not sell";
    EXPECT_EQ(extraSmall.GetParts().ValueText->GetText(), "10");
}

// Real money was paid: the crystals reach the file even in a battle, where saving is switched off.
TEST_F(ShopWindowTest, APaidCrystalPackIsAddedAndSavedWhileSavingIsOff)
{
    Start(Config(3));
    Rig().Saves.Initialize();
    Rig().Saves.ChangeCheatSaveEnabled(true);
    Rig().Saves.ChangeSaveEnabled(false);
    Purchases->Initialize();
    Rig().Frames(1);
    Store.RaiseProductsFetched({{"xs", "$0.99"}, {"s", "$1.99"}});
    auto& shop = Open();
    auto& pack = Card<UI::ShopCardCrystals>(shop, 1);
    Rig().Tap(pack.BuyButton());
    ASSERT_EQ(Store.Purchases, std::vector<std::string>{"s"});
    const Engine::StoreOrder order{"t1", "s"};
    // Both stages of one order are played. The crystals must be paid once for the pair: 3 + 25 =
    // 28, not 53.
    Store.RaisePending(order);
    Store.RaiseConfirmed(order);
    EXPECT_EQ(Rig().Profile.CrystalsAmount(), 28);
    Rig().RunFor(1);
    // Loads from storage rather than from the live profile, which would hold 28 even if nothing
    // had been written.
    const auto saved = Rig().Run(Rig().Saves.LoadPlayer());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CrystalsAmount, 28);

    Rig().Tap(pack.BuyButton());
    Store.RaiseFailed({"t2", "s"});
    EXPECT_EQ(Rig().Profile.CrystalsAmount(), 28);
    EXPECT_EQ(Rig().Messages.Shown.back(), Rig().Texts.GetText("floating_message_something_went_wrong"));
}

TEST_F(ShopWindowTest, TheAdChestsDotShowsUntilOneAdIsWatchedAndComesBackAfterARestart)
{
    // The unwatched case comes last because the rest of the test goes on with that rig.
    for (int watched : {1, 0})
    {
        SCOPED_TRACE(watched);
        Start(Config(0), watched);
        auto& shop = Open();
        auto& chest = Card<UI::ShopCardChest>(shop, 0);
        ASSERT_TRUE(chest.GetOffer().IsAd);
        EXPECT_EQ(chest.GetParts().Notification->ActiveSelf(), watched == 0);
    }
    auto& shop = Open();
    auto& chest = Card<UI::ShopCardChest>(shop, 0);
    Rig().Tap(chest.BuyButton());
    EXPECT_EQ(Rig().Messages.Shown.back(), Rig().Texts.GetText("floating_message_something_went_wrong"))
        << "no advertisement ready";
    EXPECT_TRUE(chest.GetParts().Notification->ActiveSelf());

    Ads->Initialize();
    ASSERT_TRUE(Rig().Ads.CompleteInitialization(true));
    Engine::FakeAdUnit* rewarded = Rig().Ads.Unit(Engine::AdFormat::Rewarded);
    ASSERT_NE(rewarded, nullptr);
    // An advertisement must be loaded before the tap can show it; the reward is reported first and
    // the close after it, and the count is read once both are in.
    rewarded->RaiseLoaded();
    Rig().Tap(chest.BuyButton());
    EXPECT_EQ(rewarded->ShowCalls, 1);
    rewarded->RaiseRewarded();
    rewarded->RaiseClosed();
    Rig().RunFor(1);
    EXPECT_FALSE(chest.GetParts().Notification->ActiveSelf());
    EXPECT_EQ(Rig().Ioc().Resolve<Engine::Prefs>().GetInt(Cindervault::Utils::PrefsNames::ShopAdChestWatched),
              1);
    EXPECT_FALSE(shop.IsChestOpening()) << "without a table the shop comes back at once";
    EXPECT_TRUE(shop.IsShown());
}

TEST_F(ShopWindowTest, ACrystalChestPaysOrScrollsAndNothingOpensWhileLootIsDealt)
{
    Start(Config(30));
    auto& shop = Open();
    auto& chest = Card<UI::ShopCardChest>(shop, 1);
    ASSERT_EQ(chest.GetOffer().CrystalsPrice, 30);
    EXPECT_EQ(chest.GetParts().PriceText->GetText(), "30");

    // Loot still being dealt refuses the purchase before it costs anything, although the 30
    // crystals would be exactly enough.
    Drop.IsProcessing = true;
    Rig().Tap(chest.BuyButton());
    EXPECT_EQ(Rig().Messages.Shown.back(),
              Rig().Texts.GetText(UI::ShopCardChest::MessageShopChestDropProcessingKey));
    EXPECT_EQ(Rig().Profile.CrystalsAmount(), 30);

    Drop.IsProcessing = false;
    Rig().Tap(chest.BuyButton());
    Rig().RunFor(1);
    EXPECT_EQ(Rig().Profile.CrystalsAmount(), 0);
    EXPECT_TRUE(Drop.DisableTableCard) << "the table card rule is back after the chest";
    EXPECT_TRUE(shop.IsShown());
    EXPECT_TRUE(shop.GetParts().FadeGroup->Interactable());

    const float before = CrystalsSectionTop(shop);
    // No crystals are left, so this chest can't be paid for and the list scrolls; a smaller top
    // means the crystal section has moved up.
    Rig().Tap(Card<UI::ShopCardChest>(shop, 2).BuyButton());
    Rig().RunFor(1);
    EXPECT_EQ(Rig().Profile.CrystalsAmount(), 0);
    EXPECT_LT(CrystalsSectionTop(shop), before);
}

} // namespace
