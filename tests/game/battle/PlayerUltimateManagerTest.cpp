/*
 * Drives the ultimate charge from outside, by firing battle signals and calling the manager, and
 * watches the progress signals and the window and panel requests that come out. The fixture binds
 * fakes for the table, card inspector, onboarding and UI into a real container, initialises it and
 * then fires a level load, after which played cards can charge. Tests steer the manager by
 * changing the fakes' public fields between calls. Charge carries over within a test, so loops
 * over cases reset it themselves.
 */
#include "BattleTestSupport.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "game/battle/IAttackCardInspector.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/battle/IUltimateTable.h"
#include "game/battle/IUltimateUi.h"
#include "game/battle/PlayerUltimateBase.h"
#include "game/battle/PlayerUltimateManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

using namespace Cindervault;
using GameLogic::Player::PlayerUltimateManager;
using GameLogic::Player::TableCardKind;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerClassType;

struct FakeUltimateUi : GameLogic::Player::IUltimateUi
{
    // Requests are only recorded and no window opens, so nothing here spends the charge on the
    // manager's behalf.
    void ShowUltimatePanel() override { ++PanelShows; }
    void ShowUltimateWindow(PlayerClassType playerClass) override { Windows.push_back(playerClass); }
    int PanelShows = 0;
    std::vector<PlayerClassType> Windows;
};

struct FakeTable : GameLogic::Player::IUltimateTable
{
    TableCardKind CurrentCardKind() const override { return Kind; }
    GameLogic::CardMonster* CurrentMonster() const override { return nullptr; }
    TableCardKind Kind = TableCardKind::Monster;
};

// Every card the test moves is an attack card unless it says otherwise.
struct FakeCardInspector : GameLogic::Player::IAttackCardInspector
{
    bool IsAttackMemoryCard(const GameLogic::DraggableCardController*) const override { return IsAttack; }
    bool IsAttack = true;
};

struct FakeOnboarding : GameLogic::Player::IOnboardingProgress
{
    bool IsOnboardingTutorialComplete() const override { return IsComplete; }
    bool IsComplete = true;
};

class PlayerUltimateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The steps of 0.25 and 0.5 expected below come from the first row. They are exact in
        // binary, so sums such as 0.75 can be compared with plain equality.
        Tables.Load(Tables.Ultimates, R"([
          {"player_class_type": 1, "ultimate_progress_step": 0.25, "ultimate_progress_step_boss": 0.5},
          {"player_class_type": 2, "ultimate_progress_step": 0.1, "ultimate_progress_step_boss": 0.1}
        ])");
        BattleTestSupport::DeclareBattleSignals(Bus);
        // Subscribed before the manager exists, so no progress signal is missed.
        Bus.Subscribe<GameEvents::UltimateProgressUpdateSignal>(
            [this](const GameEvents::UltimateProgressUpdateSignal& s) { Progress.push_back(s.CurProgress); });
        Container.BindInstance(Bus);
        Tables.Bind(Container);
        Container.BindInstance<GameLogic::Player::IUltimateUi>(Ui);
        Container.BindInstance<GameLogic::Player::IUltimateTable>(Table);
        Container.BindInstance<GameLogic::Player::IAttackCardInspector>(Inspector);
        Container.BindInstance<GameLogic::Player::IOnboardingProgress>(Onboarding);
        Container.Bind<PlayerUltimateManager>().WithInterfaces();
        // The fakes must be bound by now, because the manager takes them from the container.
        Container.InitializeAll();
        Manager = &Container.Resolve<PlayerUltimateManager>();
        // Card signals count only after a level load, and the manager has to be initialised first
        // to hear this one.
        Bus.Fire(GameEvents::LevelLoadedSignal{});
    }

    void PlayCard(DropZoneType from = DropZoneType::BattleCards, DropZoneType to = DropZoneType::Monster)
    {
        // The card pointer is null, which works because the fake inspector answers without looking
        // at it.
        Bus.Fire(GameEvents::CardChangedZoneSignal{nullptr, from, to});
    }

    BattleTestSupport::FakeTables Tables;
    Engine::SignalBus Bus;
    FakeUltimateUi Ui;
    FakeTable Table;
    FakeCardInspector Inspector;
    FakeOnboarding Onboarding;
    // Declared after the bus and the fakes, so it is destroyed before the objects bound into it.
    Engine::Container Container;
    PlayerUltimateManager* Manager = nullptr;
    std::vector<float> Progress;
};

TEST_F(PlayerUltimateManagerTest, AttackCardsOnTheMonsterChargeUntilFull_ThenTheChargeFreezes)
{
    // Four cards bring the charge to 4 x 0.25 = 1. The fifth must add no entry to Progress, not
    // even a repeated 1.0.
    for (int i = 0; i < 5; ++i)
        PlayCard();
    EXPECT_EQ(Progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(Manager->CanStartUltimate());
}

TEST_F(PlayerUltimateManagerTest, OnlyAnAttackCardPlayedFromTheHandOnTheMonsterCharges)
{
    struct Case
    {
        DropZoneType From;
        DropZoneType To;
        bool IsAttack;
        TableCardKind Table;
        std::vector<float> Expected;
    };
    // A boss doubles the step to 0.5, and an empty table still charges at the normal 0.25. The
    // last three rows each break one condition: the card kind, the target zone or the source zone.
    const Case cases[] = {
        {DropZoneType::BattleCards, DropZoneType::Monster, true, TableCardKind::Monster, {0.25f}},
        {DropZoneType::BattleCards, DropZoneType::Monster, true, TableCardKind::Boss, {0.5f}},
        {DropZoneType::BattleCards, DropZoneType::Monster, true, TableCardKind::None, {0.25f}},
        {DropZoneType::BattleCards, DropZoneType::Monster, false, TableCardKind::Monster, {}},
        {DropZoneType::BattleCards, DropZoneType::BattleCards, true, TableCardKind::Monster, {}},
        {DropZoneType::Table, DropZoneType::Monster, true, TableCardKind::Monster, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.From) << "->" << static_cast<int>(c.To) << " attack " << c.IsAttack
                     << " table " << static_cast<int>(c.Table));
        // Without the reset the boss case would report 0.75 instead of 0.5. Spending announces 0
        // itself, so Progress is cleared after it, not before.
        Manager->SpendCharge();
        Progress.clear();
        Inspector.IsAttack = c.IsAttack;
        Table.Kind = c.Table;
        PlayCard(c.From, c.To);
        EXPECT_EQ(Progress, c.Expected);
    }
}

TEST_F(PlayerUltimateManagerTest, AFullChargeStartsOnlyWithAMonsterOnTheTable)
{
    struct Case
    {
        TableCardKind Table;
        bool CanStart;
    };
    const Case cases[] = {{TableCardKind::Monster, true},
                          {TableCardKind::Boss, true},
                          {TableCardKind::None, false},
                          {TableCardKind::Other, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Table));
        // A full charge with a monster on the table is frozen, so the table is emptied first to
        // let the next update through after a startable case.
        Table.Kind = TableCardKind::None;
        // Far more than a full charge, to show that it is clamped to 1.
        Manager->UpdateUltimateProgress(5.0f);
        Table.Kind = c.Table;
        EXPECT_EQ(Manager->CanStartUltimate(), c.CanStart);
        Progress.clear();
        Manager->UpdateUltimateProgress(0.1f);
        // Frozen while startable; otherwise still clamped at full, and announced.
        EXPECT_EQ(Progress, c.CanStart ? std::vector<float>{} : std::vector<float>{1.0f});
    }
}

TEST_F(PlayerUltimateManagerTest, StartingAsksForTheWindow_UnlessNotReadyAndNotForced_AndKeepsTheCharge)
{
    struct Case
    {
        float Charge;
        bool IsForce;
        bool Starts;
    };
    // Below full, 0.9 opens the window only when forced, and force works even from 0.
    const Case cases[] = {{0.9f, false, false}, {0.9f, true, true}, {1.0f, false, true}, {0.0f, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Charge << " force " << c.IsForce);
        Manager->SpendCharge();
        Manager->UpdateUltimateProgress(c.Charge);
        Ui.Windows.clear();
        Progress.clear();
        Manager->StartUltimate(c.IsForce);
        EXPECT_EQ(Ui.Windows.size(), c.Starts ? 1u : 0u);
        EXPECT_FLOAT_EQ(Manager->CurUltimateProgress(), c.Charge) << "spent only when the window opens";
        EXPECT_TRUE(Progress.empty());

        // Progress was cleared before the start, so the single 0 comes from this call. It is
        // announced even when the charge was already 0, as in the last case.
        Manager->SpendCharge();
        EXPECT_FLOAT_EQ(Manager->CurUltimateProgress(), 0.0f);
        EXPECT_EQ(Progress, std::vector<float>{0.0f}) << "the panel hears that it is spent";
    }
}

TEST_F(PlayerUltimateManagerTest, ClassDrawNeverRepeatsThePreviousMiniGame)
{
    // A fixed seed makes the draws the same on every run, so the check that all three classes turn
    // up cannot fail by chance.
    Engine::Random::Seed(7);
    std::set<PlayerClassType> seen;
    // The charge is 0 throughout, so each start has to be forced.
    for (int i = 0; i < 60; ++i)
        Manager->StartUltimate(true);
    ASSERT_EQ(Ui.Windows.size(), 60u);
    for (size_t i = 0; i < Ui.Windows.size(); ++i)
    {
        seen.insert(Ui.Windows[i]);
        if (i > 0)
        {
            EXPECT_NE(Ui.Windows[i], Ui.Windows[i - 1]) << "draw " << i;
        }
    }
    EXPECT_EQ(seen, (std::set<PlayerClassType>{PlayerClassType::Base, PlayerClassType::Knight,
                                               PlayerClassType::Wizard}));
}

TEST_F(PlayerUltimateManagerTest, BeforeOnboardingOnlyTheBaseMiniGameOpens_EvenTwiceInARow)
{
    // Changed after the fixture has initialised the manager, so the flag has to be read at the
    // start of an ultimate. The rule against repeats gives way here, since only one class is
    // allowed.
    Onboarding.IsComplete = false;
    Manager->StartUltimate(true);
    Manager->StartUltimate(true);
    EXPECT_EQ(Ui.Windows, (std::vector<PlayerClassType>{PlayerClassType::Base, PlayerClassType::Base}));
}

TEST_F(PlayerUltimateManagerTest, PanelShowsOnlyWithSomeCharge)
{
    Manager->TryShowUltimatePanel();
    EXPECT_EQ(Ui.PanelShows, 0);
    // Even 0.01 is enough; the panel does not wait for a full charge.
    Manager->UpdateUltimateProgress(0.01f);
    Manager->TryShowUltimatePanel();
    EXPECT_EQ(Ui.PanelShows, 1);
}

TEST_F(PlayerUltimateManagerTest, RepeatedLevelLoadsChargeOncePerCard_AndNothingReactsAfterDispose)
{
    // The fixture has already loaded a level once. A second subscription would make one card
    // report 0.25 and then 0.5.
    Bus.Fire(GameEvents::LevelLoadedSignal{});
    PlayCard();
    EXPECT_EQ(Progress, (std::vector<float>{0.25f}));

    Container.DisposeAll();
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::LevelLoadedSignal>(), 0u);
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::CardChangedZoneSignal>(), 0u);
    // A level load after disposal must not subscribe to cards again, so Progress keeps its single
    // entry.
    Bus.Fire(GameEvents::LevelLoadedSignal{});
    PlayCard();
    EXPECT_EQ(Progress.size(), 1u);
}

TEST_F(PlayerUltimateManagerTest, SetupUltimateHandlerKeepsTheBaseHandlerOnlyForTheBaseClass)
{
    // The level load had set up the base handler; asking for a knight removes it and puts nothing
    // in its place.
    Manager->SetupUltimateHandler(PlayerClassType::Knight);
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::CardChangedZoneSignal>(), 0u) << "no handler fits a knight";
    // Going back to the base class makes cards count again without another level load.
    Manager->SetupUltimateHandler(PlayerClassType::Base);
    PlayCard();
    EXPECT_EQ(Progress, (std::vector<float>{0.25f}));
}

} // namespace
