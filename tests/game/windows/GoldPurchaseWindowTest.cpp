/*
 * Checks the window that sells missing gold for crystals. The price is the missing amount divided
 * by the exchange rate from the General table, and the window's arguments carry that amount with a
 * callback for a finished purchase. With enough crystals the profile is changed and the callback
 * runs; with too few, the shop opens instead and the profile stays as it was. Missing amounts or
 * rates that give no usable price keep the window closed and log an error.
 */
#include "support/WindowRig.h"

#include "game/ui/args/GoldPurchaseWindowArgs.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/GoldPurchaseWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
using Cindervault::GlobalEnums::WindowType;

// Wraps the one given row into a whole General table, so a test can supply a good, bad or
// unrelated rate. The profile starts with 100 gold in all cases, and the crystals decide whether a
// purchase can succeed.
WindowRig::Options Config(const std::string& rateRow, int crystals)
{
    WindowRig::Options options;
    options.Tables = {
        {"Localization", TextTable({TextRow("label_gold_purchase_window_info", "Missing {0} gold")})},
        {"General", "[" + rateRow + "]"}};
    auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
    save.GoldAmount = "100";
    save.CrystalsAmount = crystals;
    options.Profile = std::move(save);
    return options;
}

const std::string Rate100 = R"({"key":"crystals_exchange_rate","value":"100"})";

// At 100 gold per crystal, 1.5K gives 1500 / 100 = 15 exactly, while 1501 gives 15.01 and so 16.
// Any remainder costs a full crystal, which is why 50 gold still costs 1.
TEST(GoldPurchaseWindowTest, ThePriceIsTheMissingGoldOverTheRateRoundedUp)
{
    struct Case
    {
        const char* Missing;
        int Crystals;
    };
    for (const Case c :
         {Case{"1.5K", 15}, Case{"1501", 16}, Case{"50", 1}, Case{"100", 1}, Case{"2M", 20000}})
        EXPECT_EQ(UI::GoldPurchaseWindow::CrystalsPrice(c.Missing, 100), c.Crystals) << c.Missing;
    // A price beyond the range of int stops at its maximum instead of wrapping round to a small or
    // negative number.
    EXPECT_EQ(UI::GoldPurchaseWindow::CrystalsPrice("999AN", 1), std::numeric_limits<int>::max());
}

// Starting with 40 crystals and 100 gold, the purchase leaves 40 - 15 = 25 crystals and 100 + 1500
// = 1600 gold, written as "1.6K".
TEST(GoldPurchaseWindowTest, BuyingPaysTheCrystalsAddsExactlyTheMissingGoldAndCallsBackOnce)
{
    WindowRig rig(Config(Rate100, 40));
    int callbacks = 0;
    auto& window = rig.Show<UI::GoldPurchaseWindow>(
        WindowType::GoldPurchaseWindow,
        std::make_shared<UI::GoldPurchaseWindowArgs>("1.5K", [&callbacks] { ++callbacks; }), true);
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.GetParts().InfoText->GetText(), "Missing 1.5K gold");
    EXPECT_EQ(window.GetParts().BuyPriceText->GetText(), "15");

    rig.Tap(window.GetParts().BuyBtn.Get());
    // The second press comes before time has run on, while the first may still be closing the
    // window. It must neither pay nor call back again.
    window.GetParts().BuyBtn->Press();
    rig.RunFor(1);
    EXPECT_EQ(rig.Profile.CrystalsAmount(), 25);
    EXPECT_EQ(rig.Profile.GoldAmount(), "1.6K");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(window.IsShown());
}

// The price is 15, so 14 crystals is the closest case that falls short.
TEST(GoldPurchaseWindowTest, ShortOfCrystalsTheShopOpensOnItsCrystalsAndNothingIsPaid)
{
    WindowRig rig(Config(Rate100, 14));
    using Shop = RecordingWindow<UI::ShopWindowArgs>;
    rig.RegisterStandIn<Shop>(WindowType::ShopWindow);
    int callbacks = 0;
    auto& window = rig.Show<UI::GoldPurchaseWindow>(
        WindowType::GoldPurchaseWindow,
        std::make_shared<UI::GoldPurchaseWindowArgs>("1.5K", [&callbacks] { ++callbacks; }), true);
    rig.Tap(window.GetParts().BuyBtn.Get());
    rig.RunFor(1);
    EXPECT_EQ(rig.Profile.CrystalsAmount(), 14);
    EXPECT_EQ(rig.Profile.GoldAmount(), "100");
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(window.IsShown());
    Shop* shop = rig.StandIn<Shop>(WindowType::ShopWindow);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Shown.size(), 1u);
    EXPECT_EQ(shop->Shown[0]->ScrollTarget, UI::ShopWindowScrollTarget::CrystalsSection);
    EXPECT_TRUE(shop->IsShown());
}

// The first two cases have a good rate and nothing to buy. The others miss 50 gold but have a rate
// of zero, a negative rate or no rate row at all, none of which can give a price.
TEST(GoldPurchaseWindowTest, NoGoldMissingOrNoUsableRateIsLoggedAndTheWindowStaysClosed)
{
    struct Case
    {
        const char* Missing;
        std::string RateRow;
    };
    const Case cases[] = {
        {"0", Rate100},
        {"-5", Rate100},
        {"50", R"({"key":"crystals_exchange_rate","value":"0"})"},
        {"50", R"({"key":"crystals_exchange_rate","value":"-3"})"},
        {"50", R"({"key":"other","value":"1"})"},
    };
    for (const Case& c : cases)
    {
        WindowRig rig(Config(c.RateRow, 20));
        // Capturing starts after the rig is built, so messages from its setup cannot satisfy the
        // check below.
        Engine::LogCapture log;
        rig.Run(rig.Manager().ShowWindow(WindowType::GoldPurchaseWindow,
                                         std::make_shared<UI::GoldPurchaseWindowArgs>(c.Missing, [] {}),
                                         true));
        auto* window = rig.Window(WindowType::GoldPurchaseWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->IsShown()) << c.Missing << " " << c.RateRow;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[GoldPurchaseWindow]"))
            << c.Missing << " " << c.RateRow;
        EXPECT_EQ(rig.Profile.CrystalsAmount(), 20);
    }
}

// The gold purchase as the player sees it, with the shipped art and texts (to $CV_WINDOW_PNG_DIR when set).
TEST(GoldPurchaseWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        // The saved profile and the rig's options get the same language, so the two do not
        // disagree about which texts to show.
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew(language);
        save.GoldAmount = "100";
        save.CrystalsAmount = 40;
        options.Profile = std::move(save);
        WindowRig rig(std::move(options));
        auto& window = rig.Show<UI::GoldPurchaseWindow>(
            WindowType::GoldPurchaseWindow, std::make_shared<UI::GoldPurchaseWindowArgs>("1.5K", [] {}),
            true);
        ASSERT_TRUE(window.IsShown());
        rig.RunFor(1);
        EXPECT_TRUE(rig.Picture(std::string("GoldPurchaseWindow_") + language));
    }
}

} // namespace
