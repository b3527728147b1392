/*
 * Checks the congratulations window, with its links, its logged opening and its way back, and the
 * popup in which the player types a name. The fixture builds one rig on a profile named "Ash", and
 * the tests tap buttons or inject text, then read the opened links, the logged events or the save.
 * The typed name reaches the save only through the OK button. A separate test draws both windows
 * in two languages with a rig of its own for each.
 */
#include "support/WindowRig.h"

#include "engine/input/EventSystem.h"
#include "game/ui/SettingsLinks.h"
#include "game/windows/CongratulationsWindow.h"
#include "game/windows/PlayerNamePopup.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;

class CongratulationsAndNameTest : public ::testing::Test
{
protected:
    CongratulationsAndNameTest()
    {
        // The name is set before the rig is built from the profile, as the popup is expected to
        // open on it.
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        save.PlayerName = "Ash";
        Config.Profile = std::move(save);
        Rig = std::make_unique<WindowRig>(Config);
    }

    // Gives the names in the order they were logged, so a test can compare the whole list and
    // notice an extra event.
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : Rig->AnalyticsService.Events)
            names.push_back(event.Name);
        return names;
    }
    // The text is injected as input and not set on the field, so it passes the field's own filter
    // and limit. The field must have the focus, and the frame lets the input be handled.
    void Type(std::string_view text)
    {
        Rig->App->Events().InjectTextInput(text);
        Rig->Frames(1);
    }

    WindowRig::Options Config{
        .Tables = {{"Localization", TextTable({TextRow("label_player_name_info", "Your name?"),
                                               TextRow("label_player_name_empty", "Cannot be empty.")})}}};
    std::unique_ptr<WindowRig> Rig;
};

TEST_F(CongratulationsAndNameTest, CongratulationsRecordsItsOpeningOpensBothLinksAndGoesBack)
{
    auto& window = Rig->Show<UI::CongratulationsWindow>(WindowType::CongratulationsWindow);
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"CongratulationsWindowWindow_opened"});
    const auto& parts = window.GetParts();

    Rig->Tap(parts.BtnDiscord.Get());
    Rig->Tap(parts.BtnInstagram.Get());
    Rig->Tap(parts.BtnShare.Get());
    // Loaded the way the game data gives them, so the test holds no addresses of its own. The list
    // must match in order: Discord first, then Instagram.
    const auto links = UI::SettingsLinks::Load();
    EXPECT_EQ(Rig->Platform.Opened, (std::vector<std::string>{links.DiscordUrl, links.InstagramUrl}))
        << "share opens nothing off the phone";
    EXPECT_EQ(EventNames().size(), 1u) << "the links log nothing";
    EXPECT_TRUE(window.IsShown());

    Rig->Tap(parts.BtnBack.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(Rig->Manager().IsUiWindowShowed());
}

TEST_F(CongratulationsAndNameTest, TheNamePopupTakesTypedTextWithinItsLimitAndRefusesAnEmptyName)
{
    auto& popup = Rig->Show<UI::PlayerNamePopup>(WindowType::PlayerNamePopup);
    const auto& parts = popup.GetParts();
    EXPECT_EQ(parts.InputField->GetText(), "Ash") << "it opens on the stored name";
    EXPECT_EQ(parts.InfoLabel->GetText(), "Your name?");
    ASSERT_TRUE(parts.InputField->IsFocused());

    // Clearing the field changes the label at once, before OK is tapped.
    parts.InputField->SetText("");
    EXPECT_EQ(parts.InfoLabel->GetText(), "Cannot be empty.");
    Rig->Tap(parts.BtnOk.Get());
    Rig->RunFor(1);
    EXPECT_TRUE(popup.IsShown()) << "an empty name keeps the popup open";
    EXPECT_EQ(Rig->Save().PlayerName, "Ash");

    // Twenty characters, counted in code points: the accented letters and the ember are one each.
    Type("Émbre\n<b>Ñ</b>\x01");
    EXPECT_EQ(parts.InputField->GetText(), "Émbre<b>Ñ</b>");
    EXPECT_EQ(parts.InfoLabel->GetText(), "Your name?");
    // The text so far counts 13: five letters, three for the opening tag, one letter and four for
    // the closing tag. The line break and the control character were dropped. Seven of these nine
    // embers fit before the limit of 20.
    Type("🔥🔥🔥🔥🔥🔥🔥🔥🔥");
    EXPECT_EQ(parts.InputField->GetText(), "Émbre<b>Ñ</b>🔥🔥🔥🔥🔥🔥🔥");
    Type("x");
    EXPECT_EQ(parts.InputField->GetText(), "Émbre<b>Ñ</b>🔥🔥🔥🔥🔥🔥🔥") << "nothing past the limit";

    Rig->Tap(parts.BtnOk.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Rig->Save().PlayerName, "Émbre<b>Ñ</b>🔥🔥🔥🔥🔥🔥🔥") << "kept as typed, tags and all";
}

// Only a name of no characters is refused. Three spaces are stored as typed, without trimming.
TEST_F(CongratulationsAndNameTest, ANameOfSpacesIsAccepted)
{
    auto& popup = Rig->Show<UI::PlayerNamePopup>(WindowType::PlayerNamePopup);
    popup.GetParts().InputField->SetText("   ");
    Rig->Tap(popup.GetParts().BtnOk.Get());
    Rig->RunFor(1);
    EXPECT_EQ(Rig->Save().PlayerName, "   ");
}

TEST(CongratulationsAndNameLook, DrawsBothWindowsInEnglishAndFrench)
{
    for (const char* language : {"en_US", "fr_FR"})
    {
        SCOPED_TRACE(language);
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew(language);
        save.PlayerName = "Ashen Wren";
        WindowRig rig(
            {.ShippedTables = true, .Language = language, .Picture = true, .Profile = std::move(save)});
        auto& window = rig.Show<UI::CongratulationsWindow>(WindowType::CongratulationsWindow);
        rig.RunFor(1);
        EXPECT_TRUE(rig.Picture(std::string("CongratulationsWindow_") + language));
        // The first window is closed before the popup opens, so the second picture does not show
        // one over the other.
        rig.Tap(window.GetParts().BtnBack.Get());
        rig.RunFor(1);
        rig.Show<UI::PlayerNamePopup>(WindowType::PlayerNamePopup);
        rig.RunFor(1);
        EXPECT_TRUE(rig.Picture(std::string("PlayerNamePopup_") + language));
    }
}

} // namespace
