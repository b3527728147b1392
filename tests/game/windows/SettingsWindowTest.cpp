/*
 * Drives the real settings window through button presses and checks what reaches the saved
 * profile, the clipboard, the browser and the message list. The fixture builds a rig with a known
 * profile, two small text tables and two links; a test opens the window, presses its parts and
 * then reads the recorded results from the rig. The saved settings are one shared object, so a
 * test can change them behind the window and see the window write to them. Opening and closing
 * take time, so the clock is run on before their outcome is read.
 */
#include "support/WindowRig.h"

#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/MenuWindowsTemplates.h"
#include "game/windows/SettingsWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Save = Cindervault::SaveLoadLogic;

// The shipped settings template behind the real window manager, a fresh profile and small text tables.
class SettingsWindowTest : public ::testing::Test
{
protected:
    WindowRig::Options Config()
    {
        WindowRig::Options options;
        options.Tables = {
            {"Localization", TextTable({TextRow("floating_message_id_copied", "Copied!", "Copie !"),
                                        TextRow("floating_message_something_went_wrong", "Try again.")})},
            {"General", R"([{"key":"rate_us_reward_amount","value":"150"}])"}};
        auto save = Save::ProfileSaveData::CreateNew("en_US");
        // The tests read these values back: the id in the label and the clipboard, and 10 gold as
        // the start of the rating sum, 10 + 150 = 160.
        save.UserID = "hero-1234";
        save.GoldAmount = "10";
        options.Profile = std::move(save);
        options.Setup = [](Engine::Application& app)
        {
            UI::MenuWindowsTemplates::Options menu;
            // The Instagram link is left unset so that a test can press a button with no address
            // behind it.
            menu.Links.AppUrl = "https://example.test/app";
            menu.Links.DiscordUrl = "https://example.test/chat";
            menu.AppVersion = "1.4.2";
            UI::MenuWindowsTemplates::Register(app.Catalog(), UI::UiSceneSettings::Defaults(), menu);
        };
        return options;
    }

    UI::SettingsWindow& Open()
    {
        auto& window = Rig.Show<UI::SettingsWindow>(WindowType::SettingsWindow, nullptr, true);
        EXPECT_TRUE(window.IsShown());
        return window;
    }
    static void Tap(const Engine::Ref<Engine::Button>& button)
    {
        ASSERT_TRUE(button);
        button->Press();
    }
    static void Tap(const Engine::Ref<UI::TwoStateButton>& toggle)
    {
        ASSERT_TRUE(toggle);
        // The press goes through the Button on the same object, so the toggle changes and stores
        // its state by the route a click takes, not by being set directly.
        auto* button = toggle->Object().GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static std::string Label(const Engine::Ref<Engine::Text>& text)
    {
        // A missing part gives a text that no expectation matches, so the test fails on the
        // comparison instead of on a null reference.
        return text ? text->GetText() : "<none>";
    }

    Save::PlayerSettingsSaveData& Settings() { return Rig.Profile.SettingsSaveData(); }

    WindowRig Rig{Config()};
};

TEST_F(SettingsWindowTest, SwitchesFollowTheSavedSettingsAndTheirTapsAreStored)
{
    Settings().IsMusicOn = false;
    auto& window = Open();
    EXPECT_TRUE(window.GetParts().BtnSound->IsEnabled());
    EXPECT_FALSE(window.GetParts().BtnMusic->IsEnabled());

    Tap(window.GetParts().BtnSound);
    Tap(window.GetParts().BtnMusic);
    EXPECT_FALSE(Settings().IsSoundOn);
    EXPECT_TRUE(Settings().IsMusicOn);

    // Values changed elsewhere are shown again on the next opening, without a toggle.
    Settings().IsSoundOn = true;
    // The switch still shows off here while the setting is already on. If the refresh went through
    // the tap route, it would flip the setting back to off.
    Engine::Forget(window.Show(nullptr));
    Rig.RunFor(1);
    EXPECT_TRUE(window.GetParts().BtnSound->IsEnabled());
    EXPECT_TRUE(Settings().IsSoundOn);
}

TEST_F(SettingsWindowTest, RatingPaysTheConfiguredGoldOnceAndAlwaysOpensTheStorePage)
{
    auto& window = Open();
    EXPECT_TRUE(window.GetParts().RateUsRewardContainer->ActiveSelf());
    EXPECT_TRUE(window.GetParts().BtnRateNotification->ActiveSelf());
    EXPECT_EQ(Label(window.GetParts().RateUsRewardText), "150");

    Tap(window.GetParts().BtnRate);
    EXPECT_EQ(Rig.Profile.GoldAmount(), "160");
    EXPECT_TRUE(Settings().IsRateRewardReceived);
    EXPECT_FALSE(window.GetParts().RateUsRewardContainer->ActiveSelf());
    EXPECT_FALSE(window.GetParts().BtnRateNotification->ActiveSelf());

    // The reward flag is set now, so this press adds no gold: 160 stays, not 310. The page opens
    // again all the same.
    Tap(window.GetParts().BtnRate);
    EXPECT_EQ(Rig.Profile.GoldAmount(), "160");
    const std::vector<std::string> expected = {"https://example.test/app", "https://example.test/app"};
    EXPECT_EQ(Rig.Browser.Opened, expected);
}

TEST_F(SettingsWindowTest, ShowsIdAndVersionAndCopiesTheIdWithALocalisedNotice)
{
    auto& window = Open();
    EXPECT_EQ(Label(window.GetParts().UserIdText), "hero-1234");
    EXPECT_EQ(Label(window.GetParts().AppVersionText), "v1.4.2");

    // The language changes after the window is open, so the notice must be looked up at the press,
    // not at the opening.
    Rig.Texts.SetLanguageId("fr_FR");
    Tap(window.GetParts().UserIdButton);
    EXPECT_EQ(Rig.Clipboard.Text, "hero-1234");
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"Copie !"});

    // An unset link opens nothing; a set one opens its address.
    Tap(window.GetParts().BtnInstagram);
    Tap(window.GetParts().BtnDiscord);
    EXPECT_EQ(Rig.Browser.Opened, std::vector<std::string>{"https://example.test/chat"});
}

TEST_F(SettingsWindowTest, ACopyTheDeviceRefusedIsNeverReportedAsDone)
{
    auto& window = Open();
    Rig.Clipboard.Fails = true;
    Tap(window.GetParts().UserIdButton);
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"Try again."});
    EXPECT_EQ(Rig.Clipboard.Writes, 0);
}

TEST_F(SettingsWindowTest, AnAddressFailingTheLinkRulesNeverReachesTheDevice)
{
    auto& window = Open();
    window.OpenUrl("file:///etc/passwd");
    // The scheme is a web one here, but the line break inside the address rules it out; the call
    // above fails on its scheme.
    window.OpenUrl("https://example.test/ok\r\nX: y");
    EXPECT_TRUE(Rig.Browser.Opened.empty());
}

TEST_F(SettingsWindowTest, LanguageAndCreditsOpenOverTheSettingsWithoutReplacingIt)
{
    auto& window = Open();
    Tap(window.GetParts().BtnLanguage);
    Rig.RunFor(1);
    auto* language = Rig.Manager().GetWindow<UI::LanguageSelectWindow>();
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->IsShown());
    EXPECT_TRUE(window.IsShown());

    Tap(window.GetParts().BtnCredits);
    Rig.RunFor(1);
    auto* credits = Rig.Manager().GetWindow<UI::CreditsWindow>();
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->IsShown());
    EXPECT_TRUE(window.IsShown());

    Tap(window.GetParts().BtnClose);
    Rig.RunFor(1);
    EXPECT_FALSE(window.IsShown());
}

} // namespace
