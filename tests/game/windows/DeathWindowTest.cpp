/*
 * Checks the death window: a watched advertisement revives the player and uses up an attempt, a
 * failed one changes nothing, and a retry gives the attempts back. The fixture allows one attempt
 * and leaves the hero at 10 of 100 health, so a revival shows in the number. A separate test draws
 * the screen in two languages from the shipped tables.
 */
#include "RewardedAds.h"
#include "game/hud/HudRig.h"

#include "game/windows/DeathWindow.h"

#include <memory>
#include <string>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::WindowType;

class DeathWindowTest : public ::testing::Test
{
protected:
    DeathWindowTest()
    {
        WindowRig::Options options;
        options.Tables["General"] = R"([{"key":"player_revive_attempts","value":"1"}])";
        // The four tips share one text, so the expected line is the same whichever tip is picked.
        options.Tables["Localization"] =
            TextTable({TextRow("label_death_tip", "Tip: {0}"), TextRow("label_death_tip_1", "Rest"),
                       TextRow("label_death_tip_2", "Rest"), TextRow("label_death_tip_3", "Rest"),
                       TextRow("label_death_tip_4", "Rest")});
        Hud = std::make_unique<HudRig>(std::move(options));
        Ads = std::make_unique<RewardedAds>(*Hud->Rig);
        Hud->Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-90")); // 10 of 100
    }

    // The extra second lets the title finish growing before a test measures its scale.
    UI::DeathWindow& Open()
    {
        auto& window = Hud->Rig->Show<UI::DeathWindow>(WindowType::DeathWindow);
        Hud->Rig->RunFor(1);
        return window;
    }

    // Ads is built on the rig inside Hud, so it is declared after it and destroyed before it.
    std::unique_ptr<HudRig> Hud;
    std::unique_ptr<RewardedAds> Ads;
};

TEST_F(DeathWindowTest, ARevivalGivesBackItsShareOfHealthOnceAndARetryRestoresTheAttempts)
{
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.GetParts().TipText->GetText(), "Tip: Rest");
    EXPECT_TRUE(window.GetParts().BtnRevive->Object().ActiveSelf());
    EXPECT_NEAR(window.GetParts().TitleText->Transform().LocalScale().X, 1.0f, 0.01f) << "the title grew in";

    Ads->Rewarded->RaiseLoaded();
    WindowRig::Tap(window.GetParts().BtnRevive.Get());
    Ads->Watch();
    Hud->Rig->RunFor(1);
    // Health stood at 10, so 40 means the revival gave back 30 of 100 and did not fill the vital.
    EXPECT_EQ(Hud->Vitals().GetAttributeCurMax(PlayerAttributeType::Health).first, "40");
    EXPECT_EQ(window.ReviveAttempts(), 0);
    EXPECT_FALSE(window.IsShown());

    // The result is read through the reference from the first Open, as the manager shows the same
    // window again. The used attempt therefore still counts, and the revive button stays hidden.
    Open();
    EXPECT_FALSE(window.GetParts().BtnRevive->Object().ActiveSelf()) << "no attempt left";
    WindowRig::Tap(window.GetParts().BtnRetry.Get());
    Hud->Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.ReviveAttempts(), 1);
}

TEST_F(DeathWindowTest, AFailedAdvertisementSaysSoAndChangesNothing)
{
    auto& window = Open();
    // The unit was never reported as loaded, so the tap ends in a message and the attempt is not
    // spent.
    WindowRig::Tap(window.GetParts().BtnRevive.Get()); // no unit is ready
    Hud->Rig->RunFor(1);
    EXPECT_EQ(Hud->Rig->Messages.Shown.size(), 1u);
    EXPECT_EQ(Hud->Vitals().GetAttributeCurMax(PlayerAttributeType::Health).first, "10");
    EXPECT_EQ(window.ReviveAttempts(), 1);
    EXPECT_TRUE(window.IsShown());
}

// The death screen as the player sees it, in English and Japanese.
TEST(DeathWindowPictureTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        HudRig hud(std::move(options));
        RewardedAds ads(*hud.Rig);
        hud.Rig->Show<UI::DeathWindow>(WindowType::DeathWindow);
        hud.Rig->RunFor(1.5);
        EXPECT_TRUE(hud.Rig->Picture(std::string("DeathWindow_") + language));
    }
}

} // namespace
