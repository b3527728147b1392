/*
 * Drives the campfire window from opening to leaving and checks how health, mana and energy refill
 * over game time, what a rewarded advertisement adds, and what is kept when the player goes. The
 * usual order is Config, Start, then FillAll and Drain to set the vitals, and Open last, because
 * the refill begins as the window shows. After that a test moves time on with the rig's RunFor and
 * compares the vitals with the labels and sliders. The expected seconds follow from the full
 * refill of 100 seconds in the test table. The last test takes the shipped texts instead and draws
 * a picture per language.
 */
#include "RecordingRooms.h"
#include "RewardedAds.h"
#include "game/hud/HudRig.h"

#include "game/battle/IRoomPassage.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"
#include "game/ui/args/CampfireWindowArgs.h"
#include "game/windows/CampfireWindow.h"
#include "game/windows/InfoPopup.h"

#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
namespace Modules = Cindervault::Utils::Modules;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::PlayerPerkType;
using Cindervault::GlobalEnums::WindowType;

class CampfireWindowTest : public ::testing::Test
{
protected:
    // A full refill takes 100 seconds here, so each missing percent of a vital costs one second
    // and the expected times can be read off the drained amounts. With divineBlessing the first
    // perk of a new profile becomes the 20 % one, which cuts 100 seconds to 80.
    WindowRig::Options Config(bool divineBlessing = false)
    {
        WindowRig::Options options;
        options.Tables["General"] = R"([{"key":"campfire_time_to_full_stats_refill","value":"100"}])";
        // Divine Blessing at 20 %.
        options.Tables["PlayerPerks"] = R"([{"perk_type":1,"perk_value":20,"is_percent_value":true}])";
        // The strings the tests expect are built from these templates: 10 seconds gives "10sec",
        // and a time under the offset puts "3sec" into "< {0}" to give "< 3sec".
        options.Tables["Localization"] = TextTable(
            {TextRow("label_time_minutes", "{0}min"), TextRow("label_time_seconds", "{0}sec"),
             TextRow("label_time_below", "< {0}"), TextRow("label_campfire_health_full", "Health full"),
             TextRow("label_campfire_mana_full", "Mana full"),
             TextRow("label_campfire_energy_full", "Energy full"),
             TextRow("campfire_desc_default", "A small fire"), TextRow("campfire_desc_mire", "A wet fire"),
             TextRow("label_campfire_ad_message_1", "Whole again")});
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        // The perk must be set before the save is moved into the options below, as the local is
        // not usable after that.
        if (divineBlessing)
            save.PerkSaveData->FirstPerk->PerkType = PlayerPerkType::DivineBlessing;
        options.Profile = std::move(save);
        return options;
    }

    // May run more than once in a test, each time with a whole new rig. The rig has to come first:
    // the rooms take its clock and the advertisements take the rig itself.
    void Start(WindowRig::Options options)
    {
        // The old rig is destroyed before the new one is built, so two never exist together. The
        // old Rooms and Ads are still alive at this point and are replaced further down.
        Hud.reset();
        Hud = std::make_unique<HudRig>(std::move(options));
        WindowRig& rig = *Hud->Rig;
        Rooms = std::make_unique<RecordingRooms>(rig.App->Clock());
        // Bound before a window opens, so that leaving the fire reaches the recorder whose Arrows
        // the leaving test counts. The fixture keeps ownership.
        rig.Ioc().BindInstance<Cindervault::GameLogic::IRoomPassage>(*Rooms);
        Ads = std::make_unique<RewardedAds>(rig);
        // A borrowed pointer into the current Ads. It has to be taken again whenever Ads is
        // replaced, or it would point at the previous unit.
        Rewarded = Ads->Rewarded;
    }

    // Starts the refill as well as showing the window, so the vitals must be set beforehand. The
    // window belongs to the current rig: a reference from here must not be used after the next
    // Start.
    UI::CampfireWindow& Open(std::string descKey = "")
    {
        return Hud->Rig->Show<UI::CampfireWindow>(
            WindowType::CampfireWindow, std::make_shared<UI::CampfireWindowArgs>(7, "", std::move(descKey)));
    }
    // From full (a new hero may start with an empty vital), this much less.
    void Drain(PlayerAttributeType attribute, const char* amount)
    {
        // Filling first fixes the starting point, so draining "60" leaves 40 of 100 whatever the
        // vital held before. The drain goes in as a signed string, here "-60".
        Hud->Vitals().ChangeAttribute(attribute, 100.0f);
        Hud->Vitals().ChangeAttribute(attribute, std::string("-") + amount);
    }
    void FillAll()
    {
        // A vital that a test does not drain afterwards therefore counts as full from the start
        // and has nothing to refill.
        for (const auto attribute : UI::CampfireWindow::Vitals)
            Hud->Vitals().ChangeAttribute(attribute, 100.0f);
    }
    // The index follows the order of the window's vitals: the tests read health at 0, mana at 1
    // and energy at 2. It is not checked here.
    const UI::CampfireWindow::VitalParts& Vital(UI::CampfireWindow& window, int index)
    {
        return window.GetParts().Vitals[static_cast<size_t>(index)];
    }

    // Members are destroyed in reverse order, so Hud and its rig go first, while the rooms bound
    // into it still exist. Moving Hud up would turn that round.
    std::unique_ptr<RecordingRooms> Rooms;
    std::unique_ptr<RewardedAds> Ads;
    Engine::FakeAdUnit* Rewarded = nullptr;
    std::unique_ptr<HudRig> Hud;
};

// An empty vital needs the whole 80 seconds and a half-empty one 40. The refills run side by side,
// not in turn: after 40 seconds mana is full while health, 40 of 80 seconds in, stands at one
// half.
TEST_F(CampfireWindowTest, DivineBlessingShortensTheRefillAndEachVitalNeedsItsMissingShare)
{
    Start(Config(true));
    FillAll();
    Drain(PlayerAttributeType::Health, "100"); // 0 of 100
    Drain(PlayerAttributeType::Mana, "50");    // half of 100
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    EXPECT_FLOAT_EQ(window.RefillTime(), 80);
    // The refill started as the window began to show; the show itself took a moment of it.
    EXPECT_NEAR(Hud->Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Health), 80, 1);
    EXPECT_NEAR(Hud->Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Mana), 40, 1);

    Hud->Rig->RunFor(40);
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Mana), 1.0f);
    EXPECT_NEAR(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), 0.5f, 0.02f);
    Hud->Rig->RunFor(40);
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), 1.0f);
    EXPECT_EQ(Vital(window, 0).Slider->Progress(), 1.0f);
}

// A drain of 10 from 100 needs 10 seconds at one percent a second. That is above the offset of 3,
// so the exact time is shown first.
TEST_F(CampfireWindowTest, TheTimeReadsInUnitsThenBelowTheOffsetAndAFullVitalShowsItsLabelAlone)
{
    Start(Config());
    FillAll();
    Drain(PlayerAttributeType::Mana, "10"); // 10 s of 100 s
    auto& window = Open("campfire_desc_mire");
    EXPECT_EQ(window.GetParts().DescText->GetText(), "A wet fire");
    EXPECT_EQ(Vital(window, 1).RefillTimeValue->GetText(), "10sec");
    EXPECT_TRUE(Vital(window, 1).RefillTimeLabel->ActiveSelf());
    // Read again instead of assuming 10, because showing the window may already have used a part
    // of that time.
    const int left = Hud->Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Mana);
    // With left at 10, for example, this runs 7.95 seconds. The 0.05 stops a little short of the
    // whole second.
    Hud->Rig->RunFor(left - 2 - 0.05); // 2 s left, under the offset of 3
    EXPECT_EQ(Vital(window, 1).RefillTimeValue->GetText(), "< 3sec");
    // Health was never drained: its label, and no "full in".
    EXPECT_EQ(Vital(window, 0).RefillTimeValue->GetText(), "Health full");
    EXPECT_FALSE(Vital(window, 0).RefillTimeLabel->ActiveSelf());
    EXPECT_EQ(Vital(window, 0).Slider->Progress(), 1.0f);
}

// Thirty of 100 seconds from empty give 0.30. Opened again, the fire needs only the missing share,
// about 70 seconds, which shows that the vitals and not the window carry the progress.
TEST_F(CampfireWindowTest, LeavingKeepsThePartialRefillAndAReopenedFireStartsFromThere)
{
    Start(Config());
    FillAll();
    Drain(PlayerAttributeType::Health, "100");
    auto& window = Open();
    EXPECT_EQ(window.GetParts().DescText->GetText(), "A small fire") << "an empty key is the default";
    Hud->Rig->RunFor(30);
    // The button is hit twice with no RunFor between, once through the rig and once directly, so
    // the second hit comes before the window has had its second to close.
    Hud->Rig->Tap(window.GetParts().BtnLeave.Get());
    window.GetParts().BtnLeave->Press();
    Hud->Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(window.IsRefilling());
    ASSERT_EQ(Rooms->Arrows.size(), 1u) << "one leave, however many taps";
    EXPECT_EQ(Rooms->Arrows[0], std::make_pair(true, false));
    const float kept = Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health);
    EXPECT_NEAR(kept, 0.30f, 0.02f);
    Hud->Rig->RunFor(20);
    // Compared with the kept value itself: a refill still running would have added 0.20 in these
    // 20 seconds.
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), kept)
        << "the fire gives nothing once left";

    // Opened without a new Start, so the vitals are the ones the first visit left behind.
    Open();
    EXPECT_NEAR(Hud->Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Health), 100 * (1 - kept), 1);
}

// Health starts at 40 and energy at 75 of 100. Both passes tap the same button and differ only in
// whether the unit has loaded and is watched to the end.
TEST_F(CampfireWindowTest, AWatchedAdvertisementFillsEveryVitalAndSaysSoAFailedOneChangesNothing)
{
    for (const bool watched : {true, false})
    {
        SCOPED_TRACE(watched);
        // A new rig per pass, so the popup of the watched pass cannot be found in the failing one.
        Start(Config());
        FillAll();
        Drain(PlayerAttributeType::Health, "60");
        Drain(PlayerAttributeType::Energy, "25");
        auto& window = Open();
        ASSERT_NE(Rewarded, nullptr);
        // Without this call no advertisement is ready at the tap, which is how the second pass
        // fails.
        if (watched)
            Rewarded->RaiseLoaded();
        Hud->Rig->Tap(window.GetParts().BtnRefillStats.Get());
        if (watched)
        {
            Ads->Watch();
        }
        Hud->Rig->RunFor(1);
        auto* popup = dynamic_cast<UI::InfoPopup*>(Hud->Rig->Window(WindowType::InfoPopup));
        if (watched)
        {
            for (const auto attribute : UI::CampfireWindow::Vitals)
                EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(attribute), 1.0f);
            EXPECT_EQ(Vital(window, 2).RefillTimeValue->GetText(), "Energy full");
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->IsShown());
            EXPECT_TRUE(window.IsShown()) << "the popup stacks over the fire";
            EXPECT_TRUE(Hud->Rig->Messages.Shown.empty());
        }
        else
        {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(Hud->Rig->Messages.Shown.size(), 1u);
            // Health stood at 0.40 and the fire adds about 0.01 in the one second that ran, so a
            // value under 0.5 shows that the advertisement gave nothing.
            EXPECT_LT(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), 0.5f);
        }
    }
}

TEST_F(CampfireWindowTest, WithNoMessageToSayTheAdvertisementStillFillsAndOpensNoPopup)
{
    Start(Config());
    Drain(PlayerAttributeType::Mana, "70");
    auto& window = Open();
    // Taken away after the window opened and before the tap. The fill must not depend on there
    // being a text to show.
    window.SetAdMessages({});
    Rewarded->RaiseLoaded();
    Hud->Rig->Tap(window.GetParts().BtnRefillStats.Get());
    Ads->Watch();
    Hud->Rig->RunFor(1);
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Mana), 1.0f);
    EXPECT_EQ(Hud->Rig->Window(WindowType::InfoPopup), nullptr);
}

// The advertisement is started at the fire and ends in the next room. The reward is still owed, so
// health must go from about 0.40 to full although the window is already closed.
TEST_F(CampfireWindowTest, AnAdvertisementEndingAfterTheFireWasLeftStillFillsAndOpensNoPopup)
{
    Start(Config());
    FillAll();
    Drain(PlayerAttributeType::Health, "60");
    auto& window = Open();
    Rewarded->RaiseLoaded();
    Hud->Rig->Tap(window.GetParts().BtnRefillStats.Get());
    Hud->Rig->Tap(window.GetParts().BtnLeave.Get());
    Hud->Rig->RunFor(1);
    ASSERT_FALSE(window.IsShown());
    Ads->Watch();
    Hud->Rig->RunFor(1);
    EXPECT_FLOAT_EQ(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), 1.0f);
    const auto* popup = Hud->Rig->Window(WindowType::InfoPopup);
    // Holds both when no popup was ever made and when one exists but is hidden.
    EXPECT_FALSE(popup && popup->IsShown()) << "no word left lying under the next room's window";
}

TEST_F(CampfireWindowTest, AWrongRecordShowsNothingAndStartsNoRefill)
{
    Start(Config());
    Drain(PlayerAttributeType::Health, "50");
    // Goes to the manager directly, because Open builds a valid record each time and this test
    // needs a null one.
    Hud->Rig->Run(Hud->Rig->Manager().ShowWindow(WindowType::CampfireWindow, nullptr));
    auto* window = dynamic_cast<UI::CampfireWindow*>(Hud->Rig->Window(WindowType::CampfireWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->IsRefilling());
    // A running refill would add about 0.05 in five seconds, fifty times the tolerance used below.
    Hud->Rig->RunFor(5);
    EXPECT_NEAR(Hud->Vitals().GetAttributeProgress(PlayerAttributeType::Health), 0.5f, 0.001f);
}

// The campfire as the player sees it, in English and Japanese, mid-refill. The picture goes to
// $CV_WINDOW_PNG_DIR when that is set.
TEST_F(CampfireWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options = Config();
        // The short test texts and the test refill time are dropped so that the shipped tables
        // supply them. PlayerPerks stays as Config wrote it.
        options.Tables.erase("Localization");
        options.Tables.erase("General");
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        Start(std::move(options));
        // The room's own picture, as the room hands it over.
        Cindervault::Libraries::LibrariesData libraries;
        libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                           std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
        Cindervault::Libraries::RoomBackgroundsLibrary rooms(Hud->Rig->App->Catalog(), libraries);
        // Bound before the window is shown, so it is there when the window looks for the room's
        // picture. Both objects are locals of this pass, so the drawing is done within it too.
        Hud->Rig->Ioc().BindInstance(rooms);
        FillAll();
        Drain(PlayerAttributeType::Health, "70");
        Drain(PlayerAttributeType::Mana, "20");
        Hud->Rig->Show<UI::CampfireWindow>(
            WindowType::CampfireWindow,
            std::make_shared<UI::CampfireWindowArgs>(7, "campfire_small_ossuary", "campfire_desc_ossuary"));
        Hud->Rig->RunFor(1);
        EXPECT_TRUE(Hud->Rig->Picture(std::string("CampfireWindow_") + language));
    }
}

} // namespace
