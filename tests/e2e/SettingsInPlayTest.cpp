/*
 * Drives the settings window by taps and checks that choices take effect at once and are still
 * there after a restart. Each test runs a first game in an inner block over a temporary folder,
 * opens the settings from the hero's top strip, changes something and lets the block close the
 * game. A second game with the same settings then starts over that folder, and both the stored
 * profile and the window are read again. The blocks matter: the first game must be gone before the
 * second opens the folder.
 */
#include "GameStart.h"

#include "engine/ui/Text.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/ui/FloatingMessageController.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace TestSupport;
namespace UI = Cindervault::UI;
using Cindervault::GameLogic::Player::PlayerProfile;
using Cindervault::GlobalEnums::PanelType;

UI::UIManager& Manager(Harness& game)
{
    return *Boot(game).Ui().Manager;
}

Cindervault::Storages::LocalizationConfigStorage& Texts(Harness& game)
{
    return game.App().GetContainer().Resolve<Cindervault::Storages::LocalizationConfigStorage>();
}

// Shows the hero's top strip, as a room does once it is entered, and taps its settings button.
UI::SettingsWindow& OpenSettingsFromTheTopPanel(Harness& game)
{
    // The showing is started and not awaited; the second advanced next gives the strip time to
    // arrive before its button is looked for.
    Engine::Forget(Manager(game).ShowPanel(PanelType::TopPlayerPanel));
    game.AdvanceSeconds(1);
    auto* panel = Manager(game).GetPanel<UI::TopPlayerPanel>();
    // ASSERT needs a function that returns nothing, so this one uses EXPECT, with null checks
    // before the panel is searched and the button tapped.
    EXPECT_NE(panel, nullptr);
    const Engine::GameObject* button = panel ? FindUnder(panel->Object(), "Settings") : nullptr;
    EXPECT_NE(button, nullptr);
    if (button)
        game.Tap(*button);
    game.AdvanceSeconds(1);
    auto* window = Manager(game).GetWindow<UI::SettingsWindow>();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window && window->IsShown());
    return *window;
}

// Covers the window's side effects outside the game, the clipboard and the mail link, together
// with one setting that must be kept.
TEST(SettingsInPlayTest, FromTheTopPanelTheIdIsCopiedTheMailIsWrittenAndMusicOffOutlivesARestart)
{
    TempDir saves;
    Harness::Settings settings;
    settings.Renderer = Engine::RendererKind::Null;
    settings.DataDir = saves.Path();
    {
        Harness game(Game(), settings);
        WaitForStart(game);
        auto& window = OpenSettingsFromTheTopPanel(game);
        game.Tap(window.GetParts().BtnMusic->Object());
        EXPECT_FALSE(game.App().GetContainer().Resolve<PlayerProfile>().SettingsSaveData().IsMusicOn);

        game.Tap(window.GetParts().UserIdButton->Object());
        const std::string id =
            game.App().GetContainer().Resolve<PlayerProfile>().GetProfileSaveData()->UserID;
        // An empty id would equal an untouched, empty clipboard, and the next check would pass
        // with nothing copied.
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(Clipboard(game).Text, id);
        const auto* toasts =
            game.App().GetContainer().Resolve<UI::OverlayManager>().GetFloatingMessageController();
        ASSERT_NE(toasts, nullptr);
        // The message is looked up by its key, so the check holds in whatever language the game
        // runs.
        EXPECT_EQ(toasts->PreviousMessage(), Texts(game).GetText("floating_message_id_copied"));

        game.Tap(window.GetParts().BtnCredits->Object());
        game.AdvanceSeconds(1);
        auto* credits = Manager(game).GetWindow<UI::CreditsWindow>();
        ASSERT_NE(credits, nullptr);
        ASSERT_TRUE(credits->IsShown());
        game.Tap(credits->GetParts().BtnMail->Object());
        // Reading the last entry of an empty list is undefined, so this has to stop the test
        // first.
        ASSERT_FALSE(Browser(game).Opened.empty());
        // The spaces of the subject must arrive as %20, since a mailto link may not hold plain
        // ones.
        EXPECT_EQ(
            Browser(game).Opened.back(),
            "mailto:support@cindervault.example?subject=Question%20or%20Proposal%20about%20Cindervault");
    }
    Harness again(Game(), settings);
    WaitForStart(again);
    EXPECT_FALSE(again.App().GetContainer().Resolve<PlayerProfile>().SettingsSaveData().IsMusicOn);
    auto& window = OpenSettingsFromTheTopPanel(again);
    // The profile above shows that the value was stored; the button shows that the window reads it
    // when it opens.
    EXPECT_FALSE(window.GetParts().BtnMusic->IsEnabled());
}

// Every label of the settings window that shows a text of the tables, with its English text.
std::vector<std::pair<const UI::LocalizedTextLabel*, std::string>>
VisibleLabels(const UI::SettingsWindow& window)
{
    // The labels are pointers into the window, valid only while its game lives, but the texts are
    // copies and keep the English after the switch. Inactive labels and those without a text
    // component are left out.
    std::vector<std::pair<const UI::LocalizedTextLabel*, std::string>> labels;
    for (const auto* label : window.Object().GetComponentsInChildren<UI::LocalizedTextLabel>())
        if (label->Object().ActiveInHierarchy())
            if (const auto* text = label->Object().GetComponent<Engine::Text>())
                labels.emplace_back(label, text->GetText());
    return labels;
}

TEST(SettingsInPlayTest, ChoosingGermanChangesEveryVisibleTextAtOnceAndOutlivesARestart)
{
    TempDir saves;
    Harness::Settings settings;
    settings.Renderer = Engine::RendererKind::Null;
    settings.DataDir = saves.Path();
    {
        Harness game(Game(), settings);
        WaitForStart(game);
        auto& window = OpenSettingsFromTheTopPanel(game);
        const auto english = VisibleLabels(window);
        // Without a lower bound, a window with no labels would let the loop below pass without
        // checking anything.
        ASSERT_GE(english.size(), 5u) << "the title and the buttons";
        // The same text object is read again after the choice, which proves that it changed in
        // place without the window being reopened.
        const auto* credits = window.GetParts().BtnCredits->Object().GetComponentInChildren<Engine::Text>();
        ASSERT_NE(credits, nullptr);
        EXPECT_EQ(credits->GetText(), "Credits");

        game.Tap(window.GetParts().BtnLanguage->Object());
        game.AdvanceSeconds(1);
        auto* language = Manager(game).GetWindow<UI::LanguageSelectWindow>();
        ASSERT_NE(language, nullptr);
        const UI::LanguageSelectWindowItem* german = nullptr;
        for (const auto* item : language->ActiveItems())
            if (item->LangCode() == "de_DE")
                german = item;
        // Stays null when no active item carries the code, for instance if the language is not
        // offered.
        ASSERT_NE(german, nullptr);
        game.Tap(german->Object());
        game.AdvanceSeconds(1);
        EXPECT_FALSE(language->IsShown());
        EXPECT_EQ(credits->GetText(), "Mitwirkende");
        EXPECT_EQ(window.GetParts().BtnClose->Object().GetComponentInChildren<Engine::Text>()->GetText(),
                  "Schließen");
        auto& texts = Texts(game);
        for (const auto& [label, before] : english)
        {
            const std::string now = label->Object().GetComponent<Engine::Text>()->GetText();
            // Shows that the label follows the table's present language. Alone it would also pass
            // if neither had changed, which is what the comparison with the old text rules out:
            // the credits button must go from Credits to Mitwirkende.
            EXPECT_EQ(now, texts.GetText(label->TextKey())) << label->TextKey();
            // Words the two languages share.
            if (before != "OK" && before != "Chat")
            {
                EXPECT_NE(now, before) << label->TextKey() << " still reads its English text";
            }
        }
    }
    // Started with no language asked for, as a player starts it: the stored choice holds.
    settings.Language = "";
    // Nothing but the folder links this game to the first, so German here can only come from the
    // saved profile.
    Harness again(Game(), settings);
    WaitForStart(again);
    EXPECT_EQ(again.App().GetContainer().Resolve<PlayerProfile>().SettingsSaveData().Language, "de_DE");
    auto& window = OpenSettingsFromTheTopPanel(again);
    EXPECT_EQ(window.GetParts().BtnCredits->Object().GetComponentInChildren<Engine::Text>()->GetText(),
              "Mitwirkende");
}

} // namespace
