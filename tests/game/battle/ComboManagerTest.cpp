/*
 * Checks how a combo grows with hits, runs out over time and ends early. The fixture binds fake
 * tables, a signal bus and a counting panel into a container, and MakeCombo builds a manager from
 * them inside a scene. Tests then call ChangeCombo for each hit and move virtual time; the
 * manager's reactions come back as signal counts, reported countdown progress and panel calls.
 * Time stands still between AdvanceSeconds calls, so the number of countdown reports is exact.
 */
#include "BattleTestSupport.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/ComboManager.h"
#include "game/battle/IComboPanelHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace Cindervault;
using GameLogic::Battle::ComboManager;
using GlobalEnums::ComboType;

// Counts the manager's calls. The hide count rises inside the coroutine body, which finishes
// without waiting for anything.
class FakeComboPanel : public GameLogic::Battle::IComboPanelHost
{
public:
    void ShowComboPanel() override { ++Shows; }
    Engine::Task<void> HideComboPanel() override
    {
        ++Hides;
        co_return;
    }
    void ForceHideComboPanel() override { ++ForceHides; }

    int Shows = 0;
    int Hides = 0;
    int ForceHides = 0;
};

// Three hits reach 1.2 with a 2.5 s countdown, and five reach 1.5 with 2 s. Types 1 and 2 read
// back as Good and Excellent.
constexpr const char* TwoTiers = R"([
  {"combo_count": 3, "combo_value": 1.2, "reset_combo_time": 2.5, "combo_type": 1},
  {"combo_count": 5, "combo_value": 1.5, "reset_combo_time": 2.0, "combo_type": 2}
])";

class ComboManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the subscriptions, which need the signals to be declared.
        BattleTestSupport::DeclareBattleSignals(Bus);
        Bus.Subscribe<GameEvents::ComboCountChangedSignal>([this] { ++CountSignals; });
        Bus.Subscribe<GameEvents::ComboValueChangedSignal>([this] { ++ValueSignals; });
        Bus.Subscribe<GameEvents::ComboTimeChangedSignal>([this](const GameEvents::ComboTimeChangedSignal& s)
                                                          { TimeSignals.push_back(s.TimeProgress); });
        Container.BindInstance(Bus);
        Tables.Bind(Container);
        Container.BindInstance<GameLogic::Battle::IComboPanelHost>(Panel);
    }

    // The table has to be in place before Initialize. Null loads nothing and keeps the current
    // state, be it a table loaded earlier or none.
    ComboManager& MakeCombo(const char* tiers = TwoTiers)
    {
        if (tiers)
            Tables.Load(Tables.Combo, tiers);
        auto& combo = Scene.CreateObject("Combo").AddComponent<ComboManager>();
        combo.Inject(Container);
        combo.Initialize();
        return combo;
    }

    BattleTestSupport::FakeTables Tables;
    BattleTestSupport::VirtualTime Time;
    Engine::SignalBus Bus;
    Engine::Container Container;
    Engine::Scene Scene;
    FakeComboPanel Panel;
    int CountSignals = 0;
    int ValueSignals = 0;
    std::vector<float> TimeSignals;
};

TEST_F(ComboManagerTest, EachHitStepsTheCountAndClimbsAtMostOneTier)
{
    auto& combo = MakeCombo();
    EXPECT_EQ(combo.CurComboCount(), 0);
    EXPECT_FLOAT_EQ(combo.CurComboValue(), 1.0f);
    EXPECT_EQ(combo.CurComboType(), ComboType::Default);

    struct Step
    {
        int Count;
        float Value;
        float ResetTime;
        ComboType Type;
        int ValueSignals;
        int PanelShows;
    };
    // Each row is the state after that hit. The value signal goes out only on hits 3 and 5, where
    // a tier begins, and the panel is shown once, on hit 2.
    const Step steps[] = {
        {1, 1.0f, 1.0f, ComboType::Default, 0, 0},   {2, 1.0f, 1.0f, ComboType::Default, 0, 1},
        {3, 1.2f, 2.5f, ComboType::Good, 1, 1},      {4, 1.2f, 2.5f, ComboType::Good, 1, 1},
        {5, 1.5f, 2.0f, ComboType::Excellent, 2, 1}, {6, 1.5f, 2.0f, ComboType::Excellent, 2, 1},
    };
    for (const auto& step : steps)
    {
        combo.ChangeCombo();
        SCOPED_TRACE(step.Count);
        EXPECT_EQ(combo.CurComboCount(), step.Count);
        EXPECT_EQ(CountSignals, step.Count);
        EXPECT_FLOAT_EQ(combo.CurComboValue(), step.Value);
        EXPECT_FLOAT_EQ(combo.CurResetComboTime(), step.ResetTime);
        EXPECT_EQ(combo.CurComboType(), step.Type);
        EXPECT_EQ(ValueSignals, step.ValueSignals);
        EXPECT_EQ(Panel.Shows, step.PanelShows);
    }
}

TEST_F(ComboManagerTest, CountdownRunsDownInSteps_ThenResetsAndHidesThePanel)
{
    auto& combo = MakeCombo();
    combo.ChangeCombo();
    combo.ChangeCombo();
    TimeSignals.clear();
    // The second hit restarted the countdown at once, so its first report is already gone; hit again to see
    // a whole run from the top.
    combo.ChangeCombo();
    // Stops the test here if nothing was reported, since front() on an empty vector is undefined.
    ASSERT_FALSE(TimeSignals.empty());
    EXPECT_FLOAT_EQ(TimeSignals.front(), 1.0f);

    Time.AdvanceSeconds(1.0);
    EXPECT_EQ(combo.CurComboCount(), 3) << "the first tier's countdown is 2.5 s";
    Time.AdvanceSeconds(5.0);

    // 2.5 s in 0.05 s steps: 50 reports from the top down to one step, then the final 0.
    ASSERT_EQ(TimeSignals.size(), 51u);
    // One 0.05 s step is 0.02 of the 2.5 s run, so report 1 is 0.98 and report 49 is 1 - 49 x 0.02
    // = 0.02.
    EXPECT_NEAR(TimeSignals[1], 0.98f, 1e-4);
    EXPECT_NEAR(TimeSignals[49], 0.02f, 1e-4);
    EXPECT_FLOAT_EQ(TimeSignals.back(), 0.0f);
    EXPECT_EQ(combo.CurComboCount(), 0);
    EXPECT_EQ(combo.CurComboType(), ComboType::Default);
    EXPECT_FALSE(combo.IsCountdownRunning());
    EXPECT_EQ(Panel.Hides, 1);

    // The panel flag went down with the hide, so a new combo shows the panel again.
    combo.ChangeCombo();
    // The panel appears on the second hit of a combo, so it takes both hits to bring the count
    // from 1 to 2.
    combo.ChangeCombo();
    EXPECT_EQ(Panel.Shows, 2);
}

TEST_F(ComboManagerTest, BeforeTheFirstTierTheCountdownLastsOneSecond)
{
    auto& combo = MakeCombo();
    combo.ChangeCombo();
    Time.AdvanceSeconds(2.0);
    // 1 s in 0.05 s steps gives 20 reports, from 1.0 down to 0.05, and then the final 0.
    ASSERT_EQ(TimeSignals.size(), 21u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(TimeSignals[i], 1.0f - 0.05f * static_cast<float>(i), 1e-4) << i;
    EXPECT_FLOAT_EQ(TimeSignals.back(), 0.0f);
    EXPECT_EQ(combo.CurComboCount(), 0);
    EXPECT_EQ(Panel.Hides, 0) << "a single hit never showed the panel";
}

TEST_F(ComboManagerTest, EveryWayOutOfTheCombo_ResetsItAndStopsTheCountdown)
{
    struct Case
    {
        const char* Name;
        std::function<void(Engine::SignalBus&, ComboManager&)> End;
        int Hides;
        int ForceHides;
    };
    // The two signals force the panel shut, while the three direct calls hide it through the
    // coroutine. No row may do both.
    const Case cases[] = {
        {"window opens",
         [](Engine::SignalBus& bus, ComboManager&)
         { bus.Fire(GameEvents::WindowShowSignal{GlobalEnums::WindowType::ShopWindow}); },
         0, 1},
        {"monster dies",
         [](Engine::SignalBus& bus, ComboManager&) { bus.Fire(GameEvents::MonsterDeathSignal{nullptr}); }, 0,
         1},
        {"battle finished", [](Engine::SignalBus&, ComboManager& c) { c.OnFinishBattle(); }, 1, 0},
        {"reload", [](Engine::SignalBus&, ComboManager& c) { c.Reload(); }, 1, 0},
        {"reset", [](Engine::SignalBus&, ComboManager& c) { c.ResetCombo(); }, 1, 0},
    };
    // Loaded once for all rows; MakeCombo gets null below and leaves the table alone.
    Tables.Load(Tables.Combo, TwoTiers);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Assigning resets the counters in place, so the container's binding to this panel still
        // holds.
        Panel = {};
        auto& combo = MakeCombo(nullptr);
        for (int i = 0; i < 3; ++i)
            combo.ChangeCombo();
        ASSERT_EQ(combo.CurComboType(), ComboType::Good);

        c.End(Bus, combo);
        EXPECT_EQ(combo.CurComboCount(), 0);
        EXPECT_FLOAT_EQ(combo.CurComboValue(), 1.0f);
        EXPECT_FLOAT_EQ(combo.CurResetComboTime(), 1.0f);
        EXPECT_EQ(combo.CurComboType(), ComboType::Default);
        EXPECT_EQ(Panel.Hides, c.Hides);
        EXPECT_EQ(Panel.ForceHides, c.ForceHides);

        TimeSignals.clear();
        // Longer than the 2.5 s countdown of the tier reached, so a countdown still running would
        // have reported.
        Time.AdvanceSeconds(3.0);
        EXPECT_TRUE(TimeSignals.empty()) << "a stopped countdown still reported";

        // The next tier is the first row again.
        for (int i = 0; i < 3; ++i)
            combo.ChangeCombo();
        // Had the tier position survived the reset, the next row would ask for five hits and these
        // three would not reach Good.
        EXPECT_EQ(combo.CurComboType(), ComboType::Good);
        // All rows share the bus and the panel. A manager left alive would hear the next row's
        // signals too and could spoil its hide counts.
        Scene.Destroy(combo.Object());
        Scene.ProcessDestroyed();
    }
}

TEST_F(ComboManagerTest, DestroyedManagerNoLongerListens)
{
    auto& combo = MakeCombo();
    combo.Initialize(); // a second start must not subscribe twice
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::WindowShowSignal>(), 1u);
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::MonsterDeathSignal>(), 1u);

    // Starts a 1 s countdown so that the destruction has something to stop; the 2 s wait below
    // would bring out any report from it.
    combo.ChangeCombo();
    Scene.Destroy(combo.Object());
    Scene.ProcessDestroyed();
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::WindowShowSignal>(), 0u);
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::MonsterDeathSignal>(), 0u);
    TimeSignals.clear();
    Time.AdvanceSeconds(2.0);
    EXPECT_TRUE(TimeSignals.empty());
}

TEST_F(ComboManagerTest, WithoutAComboTableTheComboCountsButNeverClimbs)
{
    // Capture starts before the manager does, because the messages checked next are written while
    // it is set up.
    Engine::LogCapture log;
    auto& combo = MakeCombo(nullptr);
    EXPECT_FALSE(log.Entries().empty());
    // Four hits go past the count of 3 at which TwoTiers would have climbed.
    for (int i = 0; i < 4; ++i)
        combo.ChangeCombo();
    EXPECT_EQ(combo.CurComboCount(), 4);
    EXPECT_FLOAT_EQ(combo.CurComboValue(), 1.0f);
    EXPECT_EQ(ValueSignals, 0);
}

TEST_F(ComboManagerTest, TextSettingsAreFoundByTier)
{
    Tables.Load(Tables.Combo, TwoTiers);
    // Two entries share a tier and the first one wins. The lookup needs only this list, so the
    // manager is neither injected nor initialized.
    auto& combo = Scene.CreateObject("Combo").AddComponent<ComboManager>(
        std::vector<GameLogic::Battle::ComboTextSettings>{{ComboType::Good, "warm", "#ff0"},
                                                          {ComboType::Good, "second", "#000"}});
    auto found = combo.GetCurrentComboTextSettings(ComboType::Good);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->GradientPreset, "warm");
    EXPECT_FALSE(combo.GetCurrentComboTextSettings(ComboType::Impressive).has_value());
}

} // namespace
