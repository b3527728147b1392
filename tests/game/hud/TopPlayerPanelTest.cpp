/*
 * Checks the hero's strip at the top of the screen: the vital bars, the gold and crystal counters,
 * the experience bar with its level-up windows, and the buttons with their notification dots. The
 * fixture starts from a save with known amounts, shows the panel and initializes it. Tests then
 * change the vitals, the save or the profile, run time so that the animations advance, and read
 * texts and fills. Writing to the save alone does not update the panel; a signal, an update call
 * or showing the panel again has to follow.
 */
#include "HudRig.h"

#include "engine/signals/ScopedSubscription.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/hud/TopResourcesPanel.h"
#include "game/ui/args/LevelUpWindowArgs.h"

#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::ResourceType;
namespace Events = Cindervault::GameEvents;

class TopPlayerPanelTest : public ::testing::Test
{
protected:
    TopPlayerPanelTest()
    {
        WindowRig::Options options;
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        // The amounts go into the save before the rig is built, so the panel shows them from the
        // start instead of counting up to them.
        save.GoldAmount = "1.5K";
        save.CrystalsAmount = 7;
        options.Profile = std::move(save);
        Hud = std::make_unique<HudRig>(std::move(options));
        Panel = &Hud->ShowPanel<UI::TopPlayerPanel>(PanelType::TopPlayerPanel);
        // As the manager does for the panels it preloads.
        Hud->Rig->Run(Panel->Initialize());
        // Gives the panel time to settle before the tests measure their own animations.
        Hud->Rig->RunFor(0.5);
    }

    WindowRig& Rig() { return *Hud->Rig; }
    UI::TopPlayerProgressBars& Bars() { return *Panel->ProgressBars(); }
    std::string Gold() { return Panel->ResourceBars()->GoldText()->GetText(); }

    // Every text the gold label shows from now until the count is over.
    std::vector<std::string> GoldCount(const std::string& newAmount)
    {
        // The save is changed first because the label takes its target from there; the "1" in the
        // signal is not the new amount.
        Rig().Save().GoldAmount = newAmount;
        Rig().Bus.Fire(Events::ResourceChangedSignal(ResourceType::Gold, "1", true));
        // Starts with the text right after the signal, which may still be the old amount; later
        // entries are added when the text changes.
        std::vector<std::string> seen{Gold()};
        for (int frame = 0; frame < 60; ++frame)
        {
            Rig().Frames(1);
            if (seen.back() != Gold())
                seen.push_back(Gold());
        }
        return seen;
    }

    std::unique_ptr<HudRig> Hud;
    UI::TopPlayerPanel* Panel = nullptr;
};

TEST_F(TopPlayerPanelTest, VitalBarsReadCurrentOverMaximumAndOnlyALossFlashesThePortrait)
{
    auto& parts = Bars().GetParts();
    // A gain stops at the maximum: 1000 more on 100 still reads 100/100.
    Hud->Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("1000"));
    EXPECT_EQ(parts.MpSlider->Object().GetComponentInChildren<Engine::Text>()->GetText(), "100/100");
    // 100 - 60 = 40, so the bar stands at 40/100 = 0.4.
    Hud->Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("-60"));
    EXPECT_EQ(parts.MpSlider->Object().GetComponentInChildren<Engine::Text>()->GetText(), "40/100");
    EXPECT_FLOAT_EQ(parts.MpSlider->Progress(), 0.4f);
    EXPECT_FALSE(Bars().IsHitFlashRunning()) << "mana is no hit";

    Hud->Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-30"));
    EXPECT_EQ(parts.HpSlider->Object().GetComponentInChildren<Engine::Text>()->GetText(), "70/100");
    ASSERT_TRUE(Bars().IsHitFlashRunning());
    Rig().RunFor(0.1);
    EXPECT_GT(parts.ClassHitImage->Alpha(), 0.6f) << "at its peak after 0.1 s";
    // 0.22 s in total, after which the flash has ended and the hit picture is transparent again.
    Rig().RunFor(0.12);
    EXPECT_FALSE(Bars().IsHitFlashRunning());
    EXPECT_FLOAT_EQ(parts.ClassHitImage->Alpha(), 0);

    Hud->Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("20"));
    EXPECT_FALSE(Bars().IsHitFlashRunning()) << "healing does not flash";
    EXPECT_EQ(parts.HpSlider->Object().GetComponentInChildren<Engine::Text>()->GetText(), "90/100");
}

TEST_F(TopPlayerPanelTest, GoldCountsInTheNewAmountsUnitAndEndsOnItsText)
{
    EXPECT_EQ(Gold(), "1.5K");
    const auto up = GoldCount("2K");
    EXPECT_EQ(up.back(), "2K");
    // Counting from 1.5K to 2K stays in thousands, so no step may read as a bare number such as
    // 1700.
    for (const auto& text : up)
        EXPECT_EQ(text.back(), 'K') << text;
    EXPECT_GE(up.size(), 3u) << "the number runs between 1.5 and 2";

    Rig().Save().GoldAmount = "900";
    // With false the label jumps to the amount without counting, giving the next count a known
    // start.
    Panel->ResourceBars()->UpdateGold(false);
    EXPECT_EQ(Gold(), "900");
    // Upwards across a unit border: the count runs in K, the unit of the new amount, and the old
    // "900" is allowed as the first text.
    const auto across = GoldCount("1.2K");
    EXPECT_EQ(across.back(), "1.2K");
    for (const auto& text : across)
        EXPECT_TRUE(text == "900" || text.back() == 'K') << "one unit all the way: " << text;

    // Downwards the new amount has no unit, so steps are bare numbers, with "1.2K" allowed as the
    // text from before the count.
    const auto down = GoldCount("950");
    EXPECT_EQ(down.back(), "950");
    for (const auto& text : down)
        EXPECT_TRUE(text.find('K') == std::string::npos || text == "1.2K") << text;
}

TEST_F(TopPlayerPanelTest, CrystalsCountAsWholeNumbersAndTheResourcesPanelShowsTheSame)
{
    EXPECT_EQ(Panel->ResourceBars()->CrystalsText()->GetText(), "7");
    // Goes through the profile instead of the save, and 7 + 13 gives the 20 expected below.
    Rig().Profile.ChangeResource(ResourceType::Crystals, "13", true);
    // Two frames in, the count is still running, which is where a fraction could show up.
    Rig().Frames(2);
    const std::string early = Panel->ResourceBars()->CrystalsText()->GetText();
    EXPECT_EQ(early.find('.'), std::string::npos);
    Rig().RunFor(1);
    EXPECT_EQ(Panel->ResourceBars()->CrystalsText()->GetText(), "20");

    // Opened after the change and given no signal of its own, this panel has to read the same
    // amounts from the save.
    auto& resources = Hud->ShowPanel<UI::TopResourcesPanel>(PanelType::TopResourcesPanel);
    Rig().RunFor(0.5);
    EXPECT_EQ(resources.ResourceBars()->CrystalsText()->GetText(), "20");
    EXPECT_EQ(resources.ResourceBars()->GoldText()->GetText(), "1.5K");
}

TEST_F(TopPlayerPanelTest, ExperiencePastLevelsRunsPastFullThenAsksOneWindowPerLevel)
{
    std::vector<int> levels;
    // Notes the level announced by the level-up window now on screen, and skips it if it was the
    // last one noted, so calling this twice on one window is harmless.
    auto record = [&]
    {
        if (auto* window = Rig().Window(WindowType::LevelUpWindow); window && window->IsShown())
            if (auto* args = dynamic_cast<const UI::LevelUpWindowArgs*>(window->Args.get()))
                if (levels.empty() || levels.back() != args->NewLevel)
                    levels.push_back(args->NewLevel);
    };
    EXPECT_FLOAT_EQ(Bars().ExpFill(), 0);
    Rig().Profile.ChangeResource(ResourceType::Exp, "5", true);
    Rig().RunFor(0.6);
    // 5 of the 10 experience that level 1 takes.
    EXPECT_FLOAT_EQ(Bars().ExpFill(), 0.5f);

    // 5 + 30 = 35: past level 1 (10) and level 2 (30), into level 3 (30..60).
    Rig().Profile.ChangeResource(ResourceType::Exp, "30", true);
    EXPECT_EQ(Bars().GetParts().LevelText->GetText(), "1") << "the level shows once the bar has run";
    Rig().RunFor(0.3);
    // Fills above 1 stand for levels passed during a single run of the bar.
    EXPECT_GT(Bars().ExpFill(), 1.0f) << "the bar runs past full";
    Rig().RunFor(0.3);
    EXPECT_EQ(Bars().GetParts().LevelText->GetText(), "3");
    EXPECT_EQ(Bars().BarLevel(), 3);
    Rig().RunFor(0.6);
    // Level 3 runs from 30 to 60, so 35 experience fills (35 - 30) / (60 - 30) = 5/30.
    EXPECT_NEAR(Bars().ExpFill(), 5.0f / 30.0f, 1e-4) << "again on the new level's range";
    record();
    EXPECT_EQ(levels, std::vector<int>{2}) << "the first window shows; the second waits for it";
    // The window for level 3 waits until this one is hidden.
    Rig().Run(Rig().Manager().HideWindow(WindowType::LevelUpWindow));
    Rig().RunFor(1);
    record();
    EXPECT_EQ(levels, (std::vector<int>{2, 3})) << "one window per level, in order";
}

TEST_F(TopPlayerPanelTest, ExperienceBarWithoutItsLevelRowsIsFull)
{
    Rig().Save().PlayerLevel = 40; // no row in the table
    Panel->ProgressBars()->UpdateProgressBarPanel();
    Rig().RunFor(1);
    // Without a row there is no range to divide by, so the bar shows full, while the level label
    // still reads the saved 40.
    EXPECT_FLOAT_EQ(Bars().ExpFill(), 1.0f);
    EXPECT_EQ(Bars().GetParts().LevelText->GetText(), "40");
}

TEST_F(TopPlayerPanelTest, DotsFollowQuestsRatingAndTheShopChestAndTheHideButtonFires)
{
    auto* buttons = Panel->Buttons();
    using Type = UI::TopPlayerPanelButtonType;
    // A fresh save: nothing to report in the diary, the rating reward not yet received and the
    // shop chest not yet watched.
    EXPECT_FALSE(buttons->Notification(Type::Diary)->ActiveSelf());
    EXPECT_TRUE(buttons->Notification(Type::Settings)->ActiveSelf());
    EXPECT_TRUE(buttons->Notification(Type::Shop)->ActiveSelf());
    EXPECT_FALSE(buttons->HidePanelButton()->Object().ActiveSelf());

    Rig().Save().SettingsSaveData->IsRateRewardReceived = true;
    Rig().App->GetContainer().Resolve<Engine::Prefs>().SetInt(
        Cindervault::Utils::PrefsNames::ShopAdChestWatched, 1);
    // The dots are worked out again when the panel is shown, so it is shown a second time to pick
    // up the two changed flags.
    Hud->ShowPanel<UI::TopPlayerPanel>(PanelType::TopPlayerPanel);
    EXPECT_FALSE(buttons->Notification(Type::Settings)->ActiveSelf());
    EXPECT_FALSE(buttons->Notification(Type::Shop)->ActiveSelf());

    // Changes just the listed buttons; the diary, not in the list, stays usable.
    buttons->ChangeInteractable({Type::Shop, Type::GoldPlus, Type::CrystalsPlus}, false);
    EXPECT_FALSE(buttons->GetButton(Type::GoldPlus)->Interactable());
    EXPECT_TRUE(buttons->GetButton(Type::Diary)->Interactable());

    std::vector<PanelType> pressed;
    auto subscription = Rig().Bus.SubscribeScoped<Events::HidePanelButtonPressedSignal>(
        [&](const Events::HidePanelButtonPressedSignal& signal) { pressed.push_back(signal.PanelType); });
    // Hidden until asked for, so it has to be made visible before the tap.
    buttons->SetPanelHideButtonVisible(true);
    WindowRig::Tap(buttons->HidePanelButton());
    Rig().RunFor(0.5);
    EXPECT_EQ(pressed, std::vector<PanelType>{PanelType::TopPlayerPanel});
    EXPECT_FALSE(Panel->IsShown());
}

} // namespace
