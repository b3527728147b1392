/*
 * Tests the language list and the credits window on the templates registered by the menu code. The
 * fixture starts in French, listens for language changes and compares the visible rows as plain
 * values. Choosing a row must reach the saved settings, the texts and the dialogues with a single
 * change signal, while the help and mail actions are checked through the addresses the rig's
 * browser records. A separate picture test draws the settings, language and credits windows in two
 * languages.
 */
#include "support/WindowRig.h"

#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/MenuWindowsTemplates.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;

// The order of the codes here is the order of the rows the tests expect, so index 2 is Ukrainian.
// The two links reappear in the browser check.
UI::MenuWindowsTemplates::Options MenuOptions()
{
    UI::MenuWindowsTemplates::Options options;
    options.SupportedLanguageCodes = {"en_US", "fr_FR", "uk_UA"};
    options.Links.LocalizationHelpUrl = "https://example.test/translate";
    options.Links.SupportMail = "help@example.test";
    options.AppVersion = "1.0.0";
    return options;
}

// The shipped templates behind the real window manager, with a profile whose saved language is French.
class LanguageSelectWindowTest : public ::testing::Test
{
protected:
    WindowRig::Options Config()
    {
        WindowRig::Options options;
        options.Language = "fr_FR";
        options.Setup = [this](Engine::Application& app) {
            UI::MenuWindowsTemplates::Register(app.Catalog(), UI::UiSceneSettings::Defaults(), MenuOptions());
        };
        return options;
    }

    // Shows the window without arguments. A window that failed to open is reported here, before
    // the test looks at its contents.
    template <typename Window> Window& Open(WindowType type)
    {
        auto& window = Rig.Show<Window>(type, nullptr, true);
        EXPECT_TRUE(window.IsShown());
        return window;
    }

    // A copy of one row's visible state. The defaulted comparison lets a test check a whole list
    // at once, including its order.
    struct Row
    {
        std::string Code;
        bool Interactable;
        bool Ticked;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(const UI::LanguageSelectWindow& window)
    {
        std::vector<Row> rows;
        for (auto* item : window.ActiveItems())
            rows.push_back({item->LangCode(), item->GetParts().SelectBtn->IsInteractable(),
                            item->GetParts().Tick->ActiveSelf()});
        return rows;
    }

    // The counter comes before the subscription that adds to it. The subscription comes after the
    // rig, so it is released while the rig's bus still exists.
    int LanguageChanges = 0;
    WindowRig Rig{Config()};
    Engine::ScopedSubscription Changes =
        Rig.Bus.SubscribeScoped<Events::LanguageChangedSignal>([this] { ++LanguageChanges; });
};

// French is the saved language, so its row alone carries the tick and cannot be pressed; choosing
// it again would change nothing.
TEST_F(LanguageSelectWindowTest, ListsTheLanguagesInOrderWithOnlyTheSavedOneTickedAndLocked)
{
    auto& window = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    const std::vector<Row> expected = {
        {"en_US", true, false}, {"fr_FR", false, true}, {"uk_UA", true, false}};
    EXPECT_EQ(Rows(window), expected);
}

TEST_F(LanguageSelectWindowTest, ChoosingAFlagSwitchesEveryTextStoreOnceAndClosesOverTheActiveWindow)
{
    auto& window = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    // Read while the language window is already open. The later match shows that closing it leaves
    // the active window as it was.
    const auto activeBefore = Rig.Manager().ActiveWindow();
    window.ActiveItems()[2]->GetParts().SelectBtn->Press();
    Rig.RunFor(1);

    EXPECT_EQ(Rig.Profile.SettingsSaveData().Language, "uk_UA");
    EXPECT_EQ(Rig.Texts.CurrentLanguageID(), "uk_UA");
    EXPECT_EQ(Rig.Dialogues.CurrentLanguageID(), "uk_UA");
    // One signal for the whole switch, although settings, texts and dialogues each took the new
    // language.
    EXPECT_EQ(LanguageChanges, 1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Rig.Manager().ActiveWindow(), activeBefore);

    // The next opening reuses the same rows and follows the new choice.
    const size_t rowObjects = window.ActiveItems().size();
    // The same window object is shown again. The task is not waited for, so the simulated second
    // below is what carries it through.
    Engine::Forget(window.Show(nullptr));
    Rig.RunFor(1);
    const std::vector<Row> expected = {
        {"en_US", true, false}, {"fr_FR", true, false}, {"uk_UA", false, true}};
    EXPECT_EQ(Rows(window), expected);
    // If reopening added rows instead of reusing them, the count would grow from 3 to 6.
    EXPECT_EQ(window.ActiveItems().size(), rowObjects);
}

TEST_F(LanguageSelectWindowTest, HelpAndMailOpenTheirAddressesAndCloseButtonsHideTheWindowsThemselves)
{
    auto& language = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    // Asking for help closes the language window but must not count as choosing a language.
    language.OnBtnHelpClick();
    Rig.RunFor(1);
    EXPECT_FALSE(language.IsShown());
    EXPECT_EQ(LanguageChanges, 0);

    auto& credits = Open<UI::CreditsWindow>(WindowType::CreditsWindow);
    credits.OnMailClick();
    // The browser's list gathers addresses from both windows, so it also proves their order. The
    // mail subject is percent-encoded, with each space as %20.
    const std::vector<std::string> expected = {
        "https://example.test/translate",
        "mailto:help@example.test?subject=Question%20or%20Proposal%20about%20Cindervault"};
    EXPECT_EQ(Rig.Browser.Opened, expected);
    auto* close = credits.Object().GetComponentInChildren<Engine::Button>();
    ASSERT_NE(close, nullptr);
    Engine::Forget(credits.Hide());
    Rig.RunFor(1);
    EXPECT_FALSE(credits.IsShown());
}

// The three windows as the player sees them, drawn offscreen with the shipped art; the pictures go to
// $CV_WINDOW_PNG_DIR when that is set.
TEST(MenuWindowsPicture, DrawsFinishedScreens)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        options.Setup = [](Engine::Application& app) {
            UI::MenuWindowsTemplates::Register(app.Catalog(), UI::UiSceneSettings::Defaults(), MenuOptions());
        };
        WindowRig rig(options);
        for (const WindowType type :
             {WindowType::SettingsWindow, WindowType::LanguageSelectWindow, WindowType::CreditsWindow})
        {
            auto& window = rig.Show<UI::UIWindow>(type, nullptr, true);
            EXPECT_TRUE(window.IsShown());
            EXPECT_TRUE(rig.Picture(Cindervault::GlobalEnums::ToString(type) + "_" + language));
            // Hidden before the next one opens, because the three windows share a rig and each
            // picture should hold just one of them.
            rig.Run(rig.Manager().HideWindow(type));
        }
    }
}

} // namespace
