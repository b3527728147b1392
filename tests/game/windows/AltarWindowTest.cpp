/*
 * Drives the altar window inside a headless HUD rig and checks what a visit costs, what it adds to
 * the saved profile and when the player may leave. A test builds its tables and profile with
 * Config, hands them to Start, which makes the rig and binds the room recorder and the
 * advertisement module, and then calls Open to show the window. Taps go through the rig, and
 * results are read back from the window, the profile, the save and the recorder. Start has to run
 * before Open, and a reference taken from Open is good only until the next Start.
 */
#include "RecordingRooms.h"
#include "game/hud/HudRig.h"

#include "engine/services/FakeAdService.h"
#include "engine/services/ServiceSettings.h"
#include "game/battle/IRoomPassage.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/ui/args/AltarWindowArgs.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/AltarWindow.h"
#include "game/windows/GoldPurchaseWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
namespace Modules = Cindervault::Utils::Modules;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::RoomAltarType;
using Cindervault::GlobalEnums::WindowType;

// Builds a key/value table as JSON text, so {"a", "1"} becomes [{"key":"a","value":"1"}] and an
// empty list becomes []. Values are written as strings, numbers included. Nothing is escaped, so a
// key or value must not hold a quote or a backslash.
std::string General(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::string table = "[";
    // The table holds just the opening bracket before the first row, so its size is 1 and no comma
    // is put in; later rows find it longer and get one.
    for (const auto& [key, value] : rows)
        table +=
            std::string(table.size() > 1 ? "," : "") + R"({"key":")" + key + R"(","value":")" + value + "\"}";
    return table + "]";
}

class AltarWindowTest : public ::testing::Test
{
protected:
    // The arguments set the health altar's gold coefficient and the player's purse. At a maximum
    // of 100 the checked prices fit amount times coefficient over 100, raised to the minimum: the
    // default 300 gives 16 * 300 / 100 = 48, so the price is 50. For crystals, 25 * 20 / 100 = 5
    // is already above the minimum of 3.
    WindowRig::Options Config(const char* goldCoefficient = "300", std::string gold = "1000",
                              int crystals = 100)
    {
        WindowRig::Options options;
        options.Tables["General"] = General({{"altar_min_gold_price", "50"},
                                             {"altar_min_crystals_price", "3"},
                                             {"altar_hp_gold_price_coef", goldCoefficient},
                                             {"altar_hp_crystals_price_coef", "20"},
                                             {"altar_mp_gold_price_coef", "1500"},
                                             {"altar_mp_crystals_price_coef", "1"},
                                             {"altar_ep_gold_price_coef", "1500"},
                                             {"altar_ep_crystals_price_coef", "1"},
                                             {"crystals_exchange_rate", "50"}});
        // Short texts with bare placeholders let a test compare a whole label: {0} takes the price
        // and {1} the coloured upgrade.
        options.Tables["Localization"] = TextTable(
            {TextRow("label_altar_btn_soft", "{0} gold: {1}"), TextRow("label_altar_btn_hard", "{0}: {1}"),
             TextRow("label_altar_btn_ad", "Ad: {0}"), TextRow("label_gold_purchase_window_info", "{0}"),
             TextRow("player_attribute_type_health_short", "HP"),
             TextRow("room_altar_type_health_title", "Altar of Blood")});
        // A fresh profile supplies the starting attributes, among them the maximum health of 100
        // that the expected amounts rest on; just the purse is replaced.
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        save.GoldAmount = std::move(gold);
        save.CrystalsAmount = crystals;
        options.Profile = std::move(save);
        return options;
    }

    void Start(WindowRig::Options options)
    {
        // One rig at a time: the last one goes before the next is made.
        Hud.reset();
        // The old recorder and module are replaced further down, after the rig that referred to
        // them has gone, so no live rig is left pointing at a destroyed object.
        Hud = std::make_unique<HudRig>(std::move(options));
        WindowRig& rig = *Hud->Rig;
        // The recorder gets the rig's own clock, so the times it notes can be compared with times
        // a test reads from that clock.
        Rooms = std::make_unique<RecordingRooms>(rig.App->Clock());
        rig.Ioc().BindInstance<Cindervault::GameLogic::IRoomPassage>(*Rooms);
        Modules::AdsModuleParameters ads;
        ads.AppKey = "app";
        ads.RewardedAdId = "rewarded";
        ads.InterstitialAdId = "interstitial";
        Ads = std::make_unique<Modules::AdsModule>(ads);
        // The advertisement purchase is not played here; the module only has to be there, offline.
        rig.Ioc().Bind<Cindervault::Utils::InternetConnectionChecker>(std::string());
        rig.Ioc().BindInstance(*Ads);
        // Injection follows the bindings because the module is handed the container they were put
        // into. It is not initialized here, so a test that wants advertisements has to call
        // Initialize itself.
        Ads->Inject(rig.Ioc());
    }

    UI::AltarWindow& Open(RoomAltarType type = RoomAltarType::Health)
    {
        return Hud->Rig->Show<UI::AltarWindow>(WindowType::AltarWindow,
                                               std::make_shared<UI::AltarWindowArgs>("", type));
    }
    // The saved health upgrade as text: "0" before a purchase, then the sum of the amounts bought.
    std::string Upgrade()
    {
        return Hud->Rig->Save().GetAttributeUpgradeSaveValue(PlayerAttributeType::Health);
    }

    // Declared first, so they outlive the rig that holds them.
    std::unique_ptr<RecordingRooms> Rooms;
    std::unique_ptr<Modules::AdsModule> Ads;
    std::unique_ptr<HudRig> Hud;
};

// The altar as the player sees it, with the shipped art and texts; one purchase used. The picture goes to
// $CV_WINDOW_PNG_DIR when that is set.
TEST_F(AltarWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options = Config("1000");
        // The short test texts have to go, or they would stand in for the shipped ones in the
        // picture.
        options.Tables.erase("Localization");
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        Start(std::move(options));
        auto& window = Open(RoomAltarType::Mana);
        Hud->Rig->Tap(window.GetParts().Purchases[UI::AltarWindow::Crystals].Button.Get());
        Hud->Rig->RunFor(1);
        EXPECT_TRUE(Hud->Rig->Picture(std::string("AltarWindow_") + language));
    }
}

TEST_F(AltarWindowTest, AtMaximumHealthOneHundredTheUpgradesAreSixteenSixteenAndTwentyFive)
{
    Start(Config("1000"));
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.UpgradeValue(UI::AltarWindow::Ad), "16");
    EXPECT_EQ(window.UpgradeValue(UI::AltarWindow::Gold), "16");
    EXPECT_EQ(window.UpgradeValue(UI::AltarWindow::Crystals), "25");
    // 16 * 1000 / 100 = 160, well above the minimum of 50, so this case shows the coefficient at
    // work.
    EXPECT_EQ(window.GoldPrice(), "160");
    EXPECT_EQ(window.CrystalsPrice(), "5");
    EXPECT_EQ(window.GetParts().TitleText->GetText(), "Altar of Blood");
    EXPECT_EQ(Rooms->Passes, 1) << "the room is passed as the altar shows";
}

TEST_F(AltarWindowTest, AGoldPriceUnderTheMinimumIsShownAndChargedAtTheMinimum)
{
    // A coefficient of 100 gives 16 * 100 / 100 = 16 gold, which the minimum lifts to 50.
    Start(Config("100"));
    auto& window = Open();
    EXPECT_EQ(window.GoldPrice(), "50");
    EXPECT_EQ(window.GetParts().Purchases[UI::AltarWindow::Gold].Text->GetText(),
              "50 gold: <color=green>HP +16</color>");
    Hud->Rig->Tap(window.GetParts().Purchases[UI::AltarWindow::Gold].Button.Get());
    // 1000 - 50 = 950: the charge has to match the price on the label, not the lower computed one.
    EXPECT_EQ(Hud->Rig->Profile.GoldAmount(), "950");
    EXPECT_TRUE(window.GetParts().Purchases[UI::AltarWindow::Gold].LockContainer->ActiveSelf());
}

TEST_F(AltarWindowTest, TwoPurchasesInOneVisitEachAddTheirOwnAmountOnce)
{
    Start(Config());
    auto& window = Open();
    auto& gold = *window.GetParts().Purchases[UI::AltarWindow::Gold].Button;
    auto& crystals = *window.GetParts().Purchases[UI::AltarWindow::Crystals].Button;
    Hud->Rig->Tap(&gold);
    // Pressing the button directly after the tap tries the same purchase again; it must neither
    // charge nor add a second time.
    gold.Press();
    Hud->Rig->Tap(&crystals);
    crystals.Press();
    // 16 + 25 = 41. The crystal amount is still 25 although the gold upgrade has already raised
    // the maximum, so the amounts do not grow within a visit.
    EXPECT_EQ(Upgrade(), "41");
    EXPECT_EQ(Hud->Rig->Profile.CrystalsAmount(), 95);
    EXPECT_EQ(Hud->Rig->Profile.GoldAmount(), "950");
}

TEST_F(AltarWindowTest, LeavingAfterAPurchaseWaitsAboutASecondAndWithoutOneLeavesAtOnce)
{
    // A new rig for either case keeps the first visit's purchase state and recorded times out of
    // the second.
    for (const bool isBought : {false, true})
    {
        SCOPED_TRACE(isBought);
        Start(Config());
        auto& window = Open();
        if (isBought)
            Hud->Rig->Tap(window.GetParts().Purchases[UI::AltarWindow::Gold].Button.Get());
        // The time is read before the tap so that the whole wait is measured.
        const double leftAt = Hud->Rig->App->Clock().Time();
        Hud->Rig->Tap(window.GetParts().BtnLeave.Get());
        // Two seconds cover the longer wait of about one second, so the recorded time, not the
        // length of this run, tells the cases apart.
        Hud->Rig->RunFor(2);
        ASSERT_EQ(Rooms->ArrowsAt.size(), 1u);
        EXPECT_NEAR(Rooms->ArrowsAt[0] - leftAt, isBought ? 1.0 : 0.0, 0.1);
        EXPECT_FALSE(window.IsShown());
    }
}

TEST_F(AltarWindowTest, AGoldShortfallIsBoughtForCrystalsAndThePurchaseThenPasses)
{
    // The price is 50 and the purse holds 20, so 30 gold is missing.
    Start(Config("300", "20"));
    auto& window = Open();
    Hud->Rig->Tap(window.GetParts().Purchases[UI::AltarWindow::Gold].Button.Get());
    Hud->Rig->RunFor(1);
    auto* offer = dynamic_cast<UI::GoldPurchaseWindow*>(Hud->Rig->Window(WindowType::GoldPurchaseWindow));
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsShown());
    // The info text is the bare {0}, so the label is the shortfall alone: 50 - 20 = 30.
    EXPECT_EQ(offer->GetParts().InfoText->GetText(), "30");
    Hud->Rig->Tap(offer->GetParts().BuyBtn.Get());
    Hud->Rig->RunFor(1);
    // At 50 gold per crystal, 30 gold costs a part of one crystal and is charged as a whole one:
    // 100 - 1 = 99.
    EXPECT_EQ(Hud->Rig->Profile.CrystalsAmount(), 99);
    // Just the missing 30 is added, not the 50 a crystal is worth: 20 + 30 - 50 = 0. The upgrade
    // then goes through without a second tap on the altar.
    EXPECT_EQ(Hud->Rig->Profile.GoldAmount(), "0");
    EXPECT_EQ(Upgrade(), "16");
    EXPECT_TRUE(window.IsShown());
}

// The advertisement's upgrade comes only with the advertisement's reward, once per visit.
TEST_F(AltarWindowTest, AWatchedAdvertisementRaisesTheMaximumAndNoneReadyTellsThePlayer)
{
    Start(Config());
    auto& window = Open();
    auto& ad = *window.GetParts().Purchases[UI::AltarWindow::Ad].Button;
    Hud->Rig->Tap(&ad);
    EXPECT_EQ(Hud->Rig->Messages.Shown.back(),
              Hud->Rig->Texts.GetText("floating_message_something_went_wrong"))
        << "no advertisement ready";
    EXPECT_EQ(Upgrade(), "0");

    // Ads is the fixture's module, while Hud->Rig->Ads is the fake service beneath it. The module
    // asks for initialization and the fake has to complete it before the rewarded unit can be
    // looked up.
    Ads->Initialize();
    ASSERT_TRUE(Hud->Rig->Ads.CompleteInitialization(true));
    Engine::FakeAdUnit* rewarded = Hud->Rig->Ads.Unit(Engine::AdFormat::Rewarded);
    ASSERT_NE(rewarded, nullptr);
    rewarded->RaiseLoaded();
    Hud->Rig->Tap(&ad);
    ASSERT_EQ(rewarded->ShowCalls, 1);
    // Closing without a reward must leave the offer open, since the same button is tapped again
    // below.
    rewarded->RaiseClosed();
    EXPECT_EQ(Upgrade(), "0") << "closed before its reward";
    // The unit is reported loaded again before the next tap, as the earlier showing used up the
    // first load.
    rewarded->RaiseLoaded();
    Hud->Rig->Tap(&ad);
    rewarded->RaiseRewarded();
    rewarded->RaiseClosed();
    EXPECT_EQ(Upgrade(), "16");
    EXPECT_TRUE(window.GetParts().Purchases[UI::AltarWindow::Ad].LockContainer->ActiveSelf());
    EXPECT_FALSE(ad.IsInteractable());
}

TEST_F(AltarWindowTest, AnAltarOfAnyOtherTypeIsAWrongRecordLoggedAndHidden)
{
    Start(Config());
    for (const RoomAltarType type : {RoomAltarType::Random, RoomAltarType::None})
    {
        // A capture made inside the loop means the second type has to log its own error; the first
        // type's record cannot satisfy the check.
        Engine::LogCapture log;
        Hud->Rig->Run(Hud->Rig->Manager().ShowWindow(WindowType::AltarWindow,
                                                     std::make_shared<UI::AltarWindowArgs>("", type)));
        auto* window = Hud->Rig->Window(WindowType::AltarWindow);
        // The window object exists even though the altar was refused, so the check is that it is
        // hidden, not that it is missing.
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->IsShown());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AltarWindow] Wrong altar type"));
    }
    // One recorder serves both types, so zero here covers both: a refused altar does not pass the
    // room.
    EXPECT_EQ(Rooms->Passes, 0);
}

} // namespace
