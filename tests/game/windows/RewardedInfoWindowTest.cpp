#include "support/WindowRig.h"

#include "game/ui/SettingsLinks.h"
#include "game/windows/PrivacyPolicyWindow.h"
#include "game/windows/RewardedInfoWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
using Button = UI::RewardedInfoButtonType;

// The loading screen's notices on instances of their own, shown and closed outside the window manager.
class LoadingNoticesTest : public ::testing::Test
{
protected:
    // The purse starts at 100 gold and 2 crystals, and the expected amounts below are counted from
    // these. Config already has its text table here, since member initializers run before the
    // constructor body.
    LoadingNoticesTest()
    {
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        save.GoldAmount = "100";
        save.CrystalsAmount = 2;
        Config.Profile = std::move(save);
    }

    // Names keep the order in which the events were recorded, so comparing the whole list also
    // catches extra or repeated events.
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : Rig->AnalyticsService.Events)
            names.push_back(event.Name);
        return names;
    }
    std::vector<Button> ShownButtons(const UI::RewardedInfoWindow& window) const
    {
        // Left to right is sibling order under the button row.
        std::vector<std::pair<int, Button>> shown;
        // The map's own order says nothing about the layout, so each active button is paired with
        // its sibling index and sorted by it. Entries without a button are skipped.
        for (const auto& [type, button] : window.GetParts().Buttons)
            if (button && button->Object().ActiveSelf())
                shown.emplace_back(button->Object().GetSiblingIndex(), type);
        std::sort(shown.begin(), shown.end());
        std::vector<Button> types;
        for (const auto& entry : shown)
            types.push_back(entry.second);
        return types;
    }

    WindowRig::Options Config{
        .Tables = {{"Localization", TextTable({TextRow("label_welcome_back_title", "Welcome back"),
                                               TextRow("label_welcome_back_desc", "Gifts for the road.")})}}};
    std::unique_ptr<WindowRig> Rig = nullptr;
};

TEST_F(LoadingNoticesTest, ARewardNoticeGrantsItsGiftAsItShowsAndOffersTheButtonsItIsGiven)
{
    // Buttons is both the list given to the window and the expected order from left to right.
    // Opened is empty when no link may be opened, and Quits counts requests to leave the game.
    struct Case
    {
        const char* Name;
        int Gold;
        int Crystals;
        std::vector<Button> Buttons;
        Button Press;
        bool StaysOpen;
        std::string Opened;
        int Quits;
    };
    // Taken from the same settings the game code offers, so the test does not repeat the address
    // and follows it when it changes.
    const std::string chat = Cindervault::UI::SettingsLinks::Load().DiscordUrl;
    const Case cases[] = {
        {"WelcomeBackWindow", 50, 5, {Button::Collect}, Button::Collect, false, "", 0},
        {"TcgUpdateWindow",
         0,
         5,
         {Button::Exit, Button::Continue, Button::Discord},
         Button::Discord,
         true,
         chat,
         0},
        {"TcgUpdateWindow",
         0,
         5,
         {Button::Exit, Button::Continue, Button::Discord},
         Button::Exit,
         true,
         "",
         1},
        {"TcgUpdateWindow",
         0,
         5,
         {Button::Exit, Button::Continue, Button::Discord},
         Button::Continue,
         false,
         "",
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Name) + " " + Cindervault::GlobalEnums::ToString(c.Press));
        // The old rig goes before the next one is made. A new rig per case also returns the purse,
        // events, links and quit count to their start.
        Rig.reset();
        Rig = std::make_unique<WindowRig>(Config);
        auto& window = Rig->Build<UI::RewardedInfoWindow>(WindowType::RewardedInfoWindow);
        Rig->ShowDirectly(window, std::make_shared<UI::RewardedInfoWindowArgs>(
                                      "label_welcome_back_title", "label_welcome_back_desc", c.Gold,
                                      c.Crystals, c.Buttons, c.Name));
        const auto& parts = window.GetParts();
        ASSERT_TRUE(window.IsShown());
        EXPECT_EQ(parts.TitleText->GetText(), "Welcome back");
        EXPECT_EQ(parts.DescriptionText->GetText(), "Gifts for the road.");
        // A reward of zero hides its container: the cases with 0 gold show the crystals alone.
        EXPECT_EQ(parts.GoldRewardContainer->ActiveSelf(), c.Gold > 0);
        EXPECT_EQ(parts.CrystalRewardContainer->ActiveSelf(), c.Crystals > 0);
        EXPECT_EQ(parts.CrystalRewardText->GetText(), std::to_string(c.Crystals));
        // Granted before any button: leaving the game from the notice keeps the gift.
        EXPECT_EQ(Rig->Profile.GoldAmount(), std::to_string(100 + c.Gold));
        // With a gift of 5 crystals the save holds 2 + 5 = 7 as soon as the notice is shown.
        EXPECT_EQ(Rig->Save().CrystalsAmount, 2 + c.Crystals);
        EXPECT_EQ(ShownButtons(window), c.Buttons);

        Rig->Tap(parts.Buttons.at(c.Press).Get());
        Rig->RunFor(1);
        // The chat and exit buttons leave the notice open, while collect and continue close it.
        EXPECT_EQ(window.IsShown(), c.StaysOpen);
        // One event is expected in total, and it names the pressed button, so showing this notice
        // records nothing by itself. The name runs straight into "Window_opened" without a space,
        // and the comparison is exact.
        EXPECT_EQ(EventNames(),
                  std::vector<std::string>{std::string(c.Name) + ", button: " +
                                           Cindervault::GlobalEnums::ToString(c.Press) + "Window_opened"});
        EXPECT_EQ(Rig->Platform.Opened,
                  c.Opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Opened});
        EXPECT_EQ(Rig->Platform.Quits, c.Quits);
        EXPECT_EQ(Rig->Save().CrystalsAmount, 2 + c.Crystals) << "the gift is given once per show";
    }
}

TEST_F(LoadingNoticesTest, ANoticeShownWithAnotherRecordStaysHiddenAndSilent)
{
    Rig = std::make_unique<WindowRig>(Config);
    auto& window = Rig->Build<UI::RewardedInfoWindow>(WindowType::RewardedInfoWindow);
    Engine::LogCapture log;
    // Unlike the popups behind the window manager, which log an error for a wrong record, this
    // notice must refuse a null one without logging.
    Rig->ShowDirectly(window, nullptr);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // The gift is granted during the show, so a refused show must leave the starting 2 crystals as
    // they were.
    EXPECT_EQ(Rig->Save().CrystalsAmount, 2);
}

TEST_F(LoadingNoticesTest, ThePrivacyNoticeRecordsItsOpeningAndItsOkGrantsEveryConsent)
{
    Rig = std::make_unique<WindowRig>(Config);
    auto& window = Rig->Build<UI::PrivacyPolicyWindow>(WindowType::PrivacyPolicyWindow);
    // This notice needs no args record: null is its normal input, and it must still show.
    Rig->ShowDirectly(window, nullptr);
    ASSERT_TRUE(window.IsShown());
    // The doubled "Window" is expected: the window's name already ends in it and the event suffix
    // starts with it.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"PrivacyPolicyWindowWindow_opened"});

    Rig->Tap(window.GetParts().BtnPrivacyPolicy.Get());
    EXPECT_EQ(Rig->Platform.Opened, std::vector<std::string>{UI::SettingsLinks::Load().PrivacyPolicyUrl});
    EXPECT_FALSE(Rig->Ads.Consent) << "reading the policy agrees to nothing";

    Rig->Tap(window.GetParts().BtnOk.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(Rig->Ads.Consent);
    // The flag is kept as text, so it is compared with the word "false" rather than a boolean.
    EXPECT_EQ(Rig->Ads.MetaData.at("is_child_directed"), "false");
    EXPECT_EQ(Rig->AnalyticsService.Consent, (Engine::AnalyticsConsent{true, true, true, true}));
}

// Both notices with the shipped texts and art, for a look; the pictures go to $CV_WINDOW_PNG_DIR when set.
TEST_F(LoadingNoticesTest, DrawsFinishedNotices)
{
    // The small table from the fixture is dropped so the shipped texts are used. Changing Config
    // here does not reach other tests, because each test gets a fixture object of its own.
    Config.Tables.clear();
    Config.ShippedTables = true;
    Config.Picture = true;
    Rig = std::make_unique<WindowRig>(Config);
    auto& notice = Rig->Build<UI::RewardedInfoWindow>(WindowType::RewardedInfoWindow);
    Rig->ShowDirectly(notice, std::make_shared<UI::RewardedInfoWindowArgs>(
                                  "label_tcg_update_title", "label_tcg_update_desc", 0, 150,
                                  std::vector<Button>{Button::Exit, Button::Continue, Button::Discord},
                                  "TcgUpdateWindow"));
    EXPECT_TRUE(Rig->Picture("RewardedInfoWindow"));
    // Both notices live in the same rig and no manager hides the first one, so it is switched off
    // by hand to keep it out of the second picture.
    notice.Object().SetActive(false);
    auto& privacy = Rig->Build<UI::PrivacyPolicyWindow>(WindowType::PrivacyPolicyWindow);
    Rig->ShowDirectly(privacy, nullptr);
    EXPECT_TRUE(Rig->Picture("PrivacyPolicyWindow"));
}

} // namespace
