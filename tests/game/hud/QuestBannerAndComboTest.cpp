/*
 * Drives the quest banner and the combo panel through signals and the combo host, runs frames and
 * reads what the panels then show. The banner fixture builds its panel straight from the template
 * and injects it, without the window manager. Quests are SetQuest objects with preset progress,
 * and the signals carry pointers to them, so they have to live until their banner is gone. Banners
 * slide in, hold and slide out one at a time, which is why the tests depend on the amount of time
 * run between checks. The last test draws a picture for a person to look at and is skipped unless
 * a folder is named.
 */
#include "HudRig.h"

#include "engine/signals/ScopedSubscription.h"
#include "game/composition/adapters/ComboPanelHostAdapter.h"
#include "game/data/QuestDatas.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/ComboPanel.h"
#include "game/hud/QuestPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/quests/QuestBase.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::ResourceType;
namespace Events = Cindervault::GameEvents;
namespace Datas = Cindervault::Storages::Datas;

// A quest whose progress the test sets.
class SetQuest : public Player::QuestBase
{
public:
    // The tests keep the row in a local beside the quest, so it lives as long as the quest does.
    SetQuest(const Datas::QuestConfigData& data, int needed, int current)
    {
        Initialize(data, {}, {});
        SetNeededProgress(needed);
        PresetProgress(current);
    }
    // Left empty: nothing moves the progress after the constructor has set it.
    void Activate() override {}
};

// Builds a config row whose text keys follow from the id: 1 gives "quest_title_1" and
// "quest_desc_1". A drop id of 0 matches no row of DropTable, so such a quest lists no rewards,
// while 5 matches its three rows. Without details the progress reads as a plain count.
Datas::QuestConfigData QuestRow(int id, int dropId,
                                std::shared_ptr<const Datas::QuestConfigDetails> details = {})
{
    Datas::QuestConfigData row;
    row.quest_id = id;
    row.title_key = "quest_title_" + std::to_string(id);
    row.desc_key = "quest_desc_" + std::to_string(id);
    row.reward_drop_id = dropId;
    row.details = std::move(details);
    return row;
}

// Gold, experience and crystals; the experience is never shown on the banner.
const char* DropTable = R"([
 {"drop_id": 5, "drop_details": "{\"resource_type\":1,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"20\",\"20\"]}]}", "drop_chance": 100},
 {"drop_id": 5, "drop_details": "{\"resource_type\":3,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"9\",\"9\"]}]}", "drop_chance": 100},
 {"drop_id": 5, "drop_details": "{\"resource_type\":2,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"3\",\"3\"]}]}", "drop_chance": 100}
])";

class QuestBannerTest : public ::testing::Test
{
protected:
    QuestBannerTest()
    {
        WindowRig::Options options;
        options.Tables["Drop"] = DropTable;
        Hud = std::make_unique<HudRig>(std::move(options));
        // The lookup needs the exact builder signature as well as the name: the builder takes the
        // parent object and returns the banner made under it.
        const auto* build = Rig().App->Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
            Hud->Settings.QuestPanelTemplate);
        EXPECT_NE(build, nullptr);
        Engine::GameObject& banner = (*build)(Rig().Ui.Overlay->Object());
        // The banner is built by hand, so its dependencies have to be injected here before signals
        // fired on the rig's bus can reach it.
        Cindervault::Installers::SceneInjector::InjectTree(Rig().Ioc(), banner);
        Banner = banner.GetComponent<UI::QuestPanel>();
        // Read before the first signal, while the banner still rests off screen; the ClearQueue
        // test expects it back exactly here.
        Hidden = banner.Transform().AnchoredPosition();
    }

    WindowRig& Rig() { return *Hud->Rig; }
    // Whether the banner is out on screen, not whether it has finished sliding in.
    bool Out() const { return Banner->Object().ActiveSelf(); }
    float Y() const { return Banner->Object().Transform().AnchoredPosition().Y; }

    std::unique_ptr<HudRig> Hud;
    UI::QuestPanel* Banner = nullptr;
    Engine::Vec2 Hidden;
};

TEST_F(QuestBannerTest, SignalsOfOneFrameShowOneAfterAnotherInArrivalOrder)
{
    auto a = QuestRow(1, 0), b = QuestRow(2, 0), c = QuestRow(3, 0);
    // Progress 0, 3 and 5 of 5, one quest for each of the three looks.
    SetQuest first(a, 5, 0), second(b, 5, 3), third(c, 5, 5);
    EXPECT_FALSE(Out());
    Rig().Bus.Fire(Events::QuestStartedSignal(&first));
    Rig().Bus.Fire(Events::QuestInProgressSignal(&second, 2));
    Rig().Bus.Fire(Events::QuestCompletedSignal(&third));
    std::vector<UI::QuestPanelState*> shown;
    // 720 single frames, with a check after each one, so that a look shown briefly is not missed.
    for (int frame = 0; frame < 60 * 12; ++frame)
    {
        Rig().Frames(1);
        // Adds a look when it differs from the last one noted. Two banners in a row with the same
        // look would be noted once, which is why the three signals use three different looks.
        if (Out() && (shown.empty() || shown.back() != Banner->CurrentState()))
            shown.push_back(Banner->CurrentState());
    }
    const auto& parts = Banner->GetParts();
    EXPECT_EQ(shown, (std::vector<UI::QuestPanelState*>{parts.Started.Get(), parts.InProgress.Get(),
                                                        parts.Complete.Get()}));
    EXPECT_FALSE(Out());
    EXPECT_FALSE(Banner->IsQueueProcessing());
    // The completed quest's key is "quest_title_3", and a key without a text gives an empty label
    // instead of the key itself.
    EXPECT_EQ(Banner->GetParts().Complete->TitleText()->GetText(), "") << "no such key in the tables";
}

TEST_F(QuestBannerTest, TheCloseButtonDuringTheHoldSlidesOutAndTheNextFollows)
{
    auto a = QuestRow(1, 0), b = QuestRow(2, 0);
    SetQuest first(a, 5, 0), second(b, 5, 0);
    Rig().Bus.Fire(Events::QuestStartedSignal(&first));
    Rig().Bus.Fire(Events::QuestStartedSignal(&second));
    Rig().RunFor(0.1);
    EXPECT_FALSE(Banner->GetParts().Started->CloseButton()->Interactable()) << "not while sliding in";
    // 0.7 s since the signals: the slide in is over and the banner is holding, so the close button
    // takes the tap.
    Rig().RunFor(0.6);
    EXPECT_FLOAT_EQ(Y(), Hud->Settings.Hud.at("questInPositionY"));
    WindowRig::Tap(Banner->GetParts().Started->CloseButton());
    // Long enough for the first banner to slide out and for the second to leave the queue, but too
    // short for a full hold.
    Rig().RunFor(0.45);
    EXPECT_EQ(Banner->QueuedCount(), 0u) << "the second is on its way in, long before a hold would end";
    EXPECT_TRUE(Out());
    Rig().RunFor(4);
    EXPECT_FALSE(Out());
}

TEST_F(QuestBannerTest, BeforeTheOnboardingNothingShowsThenTheLastLookOnce)
{
    Hud->Onboard.IsComplete = false;
    // Showing the panel by hand replays the last remembered signal, and so far there is none.
    Banner->ShowPanel();
    EXPECT_FALSE(Out()) << "no signal yet: nothing to show";
    auto a = QuestRow(1, 0), b = QuestRow(2, 0);
    SetQuest first(a, 5, 0), second(b, 5, 4);
    Rig().Bus.Fire(Events::QuestStartedSignal(&first));
    Rig().Bus.Fire(Events::QuestInProgressSignal(&second, 3));
    Rig().RunFor(1);
    EXPECT_FALSE(Out());
    // Signals that arrive before the onboarding is complete are not queued; the panel just
    // remembers the latest one.
    EXPECT_FALSE(Banner->IsQueueProcessing());
    Hud->Onboard.IsComplete = true;
    Banner->ShowPanel();
    EXPECT_TRUE(Out());
    // The progress signal came last, so its look is shown and the earlier start signal is dropped.
    EXPECT_EQ(Banner->CurrentState(), Banner->GetParts().InProgress.Get());
    Rig().RunFor(5);
    EXPECT_FALSE(Out()) << "once";
}

// One run of the progress bar: the quest's numbers and the bar and text expected at its start and
// end.
struct ProgressCase
{
    const char* Name;
    std::shared_ptr<const Datas::QuestConfigDetails> Details;
    // In the quest's own progress units. Counting 2 of 5 gives a bar of 0.4; for spending, 1000
    // units are the whole amount, so 250 gives 0.25 and reads as a quarter of 10K, "2.5K".
    int Needed, Previous, Current;
    float BarFrom, BarTo;
    const char* TextFrom;
    const char* TextTo;
};

TEST_F(QuestBannerTest, ProgressRunsFromThePreviousToTheNewValue)
{
    auto spend = std::make_shared<Datas::SpendResourceDetails>();
    spend->spend_amount = "10K";
    const std::vector<ProgressCase> cases = {
        {"counting", nullptr, 5, 2, 3, 0.4f, 0.6f, "2/5", "3/5"},
        {"spending in tenths of a percent", spend, 1000, 250, 500, 0.25f, 0.5f, "2.5K/10K", "5K/10K"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto row = QuestRow(1, 0, c.Details);
        SetQuest quest(row, c.Needed, c.Current);
        Rig().Bus.Fire(Events::QuestInProgressSignal(&quest, c.Previous));
        auto* look = Banner->GetParts().InProgress.Get();
        // The previous value is in place as soon as the signal is fired, before a frame has run.
        EXPECT_FLOAT_EQ(look->ProgressSlider()->Value(), c.BarFrom);
        EXPECT_EQ(look->ProgressText()->GetText(), c.TextFrom);
        Rig().RunFor(0.4); // sliding in: the bar waits
        EXPECT_EQ(look->ProgressText()->GetText(), c.TextFrom);
        // 1.4 s after the signal the bar has reached the new value and the banner is still up.
        Rig().RunFor(1);
        EXPECT_FLOAT_EQ(look->ProgressSlider()->Value(), c.BarTo);
        EXPECT_EQ(look->ProgressText()->GetText(), c.TextTo);
        // The banner has to be gone before the next case; otherwise its signal would wait in the
        // queue and the checks right after it would read the old look.
        Rig().RunFor(4);
        EXPECT_FALSE(Out());
    }
}

TEST_F(QuestBannerTest, StartedLookListsResourceRewardsButNotExperience)
{
    auto row = QuestRow(1, 5);
    SetQuest quest(row, 5, 0);
    Rig().Bus.Fire(Events::QuestStartedSignal(&quest));
    // The items are filled as the signal arrives, in the order of the drop rows: gold, experience
    // (left out), crystals. The two values of a row are equal, so the counts are fixed.
    const auto items = Banner->GetParts().Started->ActiveItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Resource(), ResourceType::Gold);
    EXPECT_EQ(items[0]->CountText()->GetText(), "x20");
    EXPECT_EQ(items[1]->Resource(), ResourceType::Crystals);
    EXPECT_EQ(items[1]->CountText()->GetText(), "x3");
}

TEST_F(QuestBannerTest, ClearQueueLetsTheShownBannerFinishAndNothingFollows)
{
    auto a = QuestRow(1, 0), b = QuestRow(2, 0);
    SetQuest first(a, 5, 0), second(b, 5, 0);
    Rig().Bus.Fire(Events::QuestStartedSignal(&first));
    Rig().Bus.Fire(Events::QuestStartedSignal(&second));
    Rig().RunFor(1);
    // One second in, the first banner is holding and the second still waits. Clearing drops the
    // waiting one and leaves the shown one to finish.
    Banner->ClearQueue();
    EXPECT_TRUE(Out());
    Rig().RunFor(3);
    EXPECT_FALSE(Out());
    // A second stretch of time, in which the dropped banner would have come out had it stayed
    // queued.
    Rig().RunFor(3);
    EXPECT_FALSE(Out());
    EXPECT_FALSE(Banner->IsQueueProcessing());
    EXPECT_EQ(Banner->Object().Transform().AnchoredPosition(), Hidden);
}

TEST(ComboPanelTest, ShownAndHiddenThroughTheCombosHostAndForcedOutWithoutAPanelSignal)
{
    HudRig hud;
    WindowRig& rig = *hud.Rig;
    // Counts show and hide signals alike and for whichever panel sends them, so the later checks
    // compare it with a value noted beforehand.
    int panelSignals = 0;
    auto shown = rig.Bus.SubscribeScoped<Events::PanelShowSignal>([&](const Events::PanelShowSignal&)
                                                                  { ++panelSignals; });
    auto hidden = rig.Bus.SubscribeScoped<Events::PanelHideSignal>([&](const Events::PanelHideSignal&)
                                                                   { ++panelSignals; });
    Cindervault::Composition::ComboPanelHostAdapter host(rig.Manager());
    host.ForceHideComboPanel(); // never created: nothing

    host.ShowComboPanel();
    rig.RunFor(0.5);
    auto* panel = rig.Manager().GetPanel<UI::ComboPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetParts().ComboCountText->GetText(), "x0");
    EXPECT_EQ(panel->GetParts().ComboValueText->GetText(), "x1");

    // The expected count is read back from the combo manager, so the test does not depend on how
    // much one change adds.
    hud.Combo->ChangeCombo();
    hud.Combo->ChangeCombo();
    rig.RunFor(0.5);
    EXPECT_EQ(panel->GetParts().ComboCountText->GetText(), "x" + std::to_string(hud.Combo->CurComboCount()));
    // Half a second after the change the count text is back at its normal size.
    EXPECT_FLOAT_EQ(panel->GetParts().ComboCountText->Object().Transform().LocalScale().X, 1);
    rig.Bus.Fire(Events::ComboTimeChangedSignal(0.25f));
    EXPECT_FLOAT_EQ(panel->GetParts().TimeProgress->FillAmount(), 0.25f);

    // Awaited to its end, so the panel is already hidden at the next line; the forced hide below
    // returns at once and needs frames.
    rig.Run(host.HideComboPanel());
    EXPECT_FALSE(panel->IsShown());
    const int afterHide = panelSignals;
    // At least the one show and the one hide made so far.
    EXPECT_GE(afterHide, 2);

    host.ShowComboPanel();
    rig.RunFor(0.5);
    const int beforeForce = panelSignals;
    host.ForceHideComboPanel();
    // Partway through the forced fade of 0.35 s: still active and partly visible. The next 0.2 s
    // bring the total to 0.4 s, past its end.
    rig.RunFor(0.2);
    EXPECT_TRUE(panel->Object().ActiveSelf());
    EXPECT_GT(panel->CanvasGroup().Alpha(), 0.f);
    rig.RunFor(0.2);
    EXPECT_FALSE(panel->Object().ActiveSelf()) << "gone after 0.35 s";
    EXPECT_EQ(panelSignals, beforeForce) << "no panel signal";
    const float fill = panel->GetParts().TimeProgress->FillAmount();
    // Picks a value far from the present fill, so that a panel still listening would visibly
    // change: a fill of 0.25 is sent 0.9, one of 0.7 is sent 0.1.
    rig.Bus.Fire(Events::ComboTimeChangedSignal(fill > 0.5f ? 0.1f : 0.9f));
    EXPECT_FLOAT_EQ(panel->GetParts().TimeProgress->FillAmount(), fill) << "deaf once hidden";
}

TEST(ComboPanelTest, MultiplierReadsUpToTwoDecimals)
{
    HudRig hud;
    WindowRig& rig = *hud.Rig;
    Cindervault::Composition::ComboPanelHostAdapter host(rig.Manager());
    host.ShowComboPanel();
    rig.RunFor(0.5);
    auto* panel = rig.Manager().GetPanel<UI::ComboPanel>();
    ASSERT_NE(panel, nullptr);
    // Overwritten by hand with a wrong value. The signal carries no number, so getting "x1" back
    // proves that the panel reads the combo's own multiplier.
    panel->GetParts().ComboValueText->SetText("x1.5");
    rig.Bus.Fire(Events::ComboValueChangedSignal());
    rig.RunFor(1);
    EXPECT_EQ(panel->GetParts().ComboValueText->GetText(), "x1")
        << "the combo's multiplier, rounded: x{0:0.##}";
}

} // namespace

namespace
{

// Writes the hero's strip, a quest banner and the combo over a battle-sized screen when CV_WINDOW_PNG_DIR
// names a folder.
TEST(HudLookTest, RendersTheTopStripTheBannerAndTheCombo)
{
    // The result is a picture to look at, so ordinary test runs leave it out.
    if (!std::getenv("CV_WINDOW_PNG_DIR"))
        GTEST_SKIP() << "set CV_WINDOW_PNG_DIR to look at the panels";
    WindowRig::Options options;
    options.Picture = true;
    options.ShippedTables = true;
    options.Tables["PlayerProfileLevel"] = LevelTable;
    options.Tables["Drop"] = DropTable;
    auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
    save.GoldAmount = "12.5K";
    save.CrystalsAmount = 140;
    save.ExpAmount = 6;
    options.Profile = std::move(save);
    HudRig hud(std::move(options));
    WindowRig& rig = *hud.Rig;
    auto& top = hud.ShowPanel<UI::TopPlayerPanel>(PanelType::TopPlayerPanel);
    rig.Run(top.Initialize());
    // Takes mana from 100 to 40, so that the picture has a bar that is partly empty.
    hud.Vitals().ChangeAttribute(Cindervault::GlobalEnums::PlayerAttributeType::Mana, std::string("-60"));
    Cindervault::Composition::ComboPanelHostAdapter host(rig.Manager());
    host.ShowComboPanel();
    hud.Combo->ChangeCombo();
    hud.Combo->ChangeCombo();

    const auto* build = rig.App->Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
        hud.Settings.QuestPanelTemplate);
    ASSERT_NE(build, nullptr);
    Engine::GameObject& banner = (*build)(rig.Ui.Overlay->Object());
    Cindervault::Installers::SceneInjector::InjectTree(rig.Ioc(), banner);
    auto row = QuestRow(1, 5);
    // Replaces the generated "quest_title_1", a key that has no text.
    row.title_key = "label_quests_title";
    SetQuest quest(row, 5, 2);
    rig.Bus.Fire(Events::QuestInProgressSignal(&quest, 1));
    // The same 1.4 s as in the progress test: the bar has run from 1 to 2 of 5 and the banner is
    // still held on screen.
    rig.RunFor(1.4);
    EXPECT_TRUE(rig.Picture("hud_top_strip"));
}

} // namespace
