#include "GameStart.h"

#include "engine/ui/Text.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/ui/UIManager.h"
#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>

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

// Shows the hero's top strip, as a room does once it is entered, and taps its settings button.
UI::SettingsWindow& OpenSettingsFromTheTopPanel(Harness& game)
{
    Engine::Forget(Manager(game).ShowPanel(PanelType::TopPlayerPanel));
    game.AdvanceSeconds(1);
    auto* panel = Manager(game).GetPanel<UI::TopPlayerPanel>();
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
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(Clipboard(game).Text, id);

        game.Tap(window.GetParts().BtnCredits->Object());
        game.AdvanceSeconds(1);
        auto* credits = Manager(game).GetWindow<UI::CreditsWindow>();
        ASSERT_NE(credits, nullptr);
        ASSERT_TRUE(credits->IsShown());
        game.Tap(credits->GetParts().BtnMail->Object());
        ASSERT_FALSE(Browser(game).Opened.empty());
        const std::string& mail = Browser(game).Opened.back();
        EXPECT_EQ(mail.substr(0, 7), "mailto:");
        EXPECT_NE(mail.find("?subject=Question%20or%20Proposal%20about%20Cindervault"), std::string::npos)
            << mail;
    }
    Harness again(Game(), settings);
    WaitForStart(again);
    EXPECT_FALSE(again.App().GetContainer().Resolve<PlayerProfile>().SettingsSaveData().IsMusicOn);
    auto& window = OpenSettingsFromTheTopPanel(again);
    EXPECT_FALSE(window.GetParts().BtnMusic->IsEnabled());
}

TEST(SettingsInPlayTest, ChoosingGermanChangesTheVisibleTextsAtOnce)
{
    Harness::Settings settings;
    settings.Renderer = Engine::RendererKind::Null;
    Harness game(Game(), settings);
    WaitForStart(game);
    auto& window = OpenSettingsFromTheTopPanel(game);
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
    ASSERT_NE(german, nullptr);
    game.Tap(german->Object());
    game.AdvanceSeconds(1);
    EXPECT_FALSE(language->IsShown());
    EXPECT_EQ(credits->GetText(), "Mitwirkende");
    EXPECT_EQ(window.GetParts().BtnClose->Object().GetComponentInChildren<Engine::Text>()->GetText(),
              "Schließen");
}

} // namespace
