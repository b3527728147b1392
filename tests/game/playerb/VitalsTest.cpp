/*
 * Tests the player's health, mana and energy through a rig that holds a loaded player, with a fake
 * recording what the death handling asks for. Many tests first put a vital at a known value with
 * SetCurrent, which also empties the signal records. They then change it through Rig.Vitals() or
 * fire a signal on the bus, and compare the resulting text, the signals seen and the fake's
 * records. Timed effects are moved on with Rig.Advance, so their steps can be counted.
 */
#include "PlayerBRig.h"

#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/save/TutorialType.h"
#include "game/player/vitals/IDeathDialogueServices.h"
#include "game/player/vitals/PlayerAttributeBase.h"
#include "game/player/vitals/PlayerAttributeHealth.h"

#include <gtest/gtest.h>

namespace PlayerBTesting
{
namespace
{

using TableCardKind = IDeathDialogueServices::TableCardKind;

// Answers nothing by itself: the callbacks it receives are stored, and the test calls them later
// to play the user's reply or the end of an ad. The latest Reply stays callable after the window
// is hidden.
struct FakeDeathDialogue final : IDeathDialogueServices
{
    TableCardKind TableCard = TableCardKind::Monster;
    std::vector<int> ShownGroups;
    ReplyAction Reply;
    int Hidden = 0;
    std::vector<bool> Blocker;
    std::function<void(bool)> AdCallback;
    std::vector<std::string> Messages;
    int RunAways = 0;

    void ShowDialogueWindow(int dialogueGroupId, ReplyAction replyAction) override
    {
        ShownGroups.push_back(dialogueGroupId);
        Reply = std::move(replyAction);
    }
    void HideDialogueWindow() override { ++Hidden; }
    void ChangeBlockerState(bool isShow) override { Blocker.push_back(isShow); }
    void ShowRewardedAd(std::function<void(bool)> onAdShown) override { AdCallback = std::move(onAdShown); }
    void ShowFloatingMessage(const std::string& message) override { Messages.push_back(message); }
    TableCardKind GetTableCardKind() override { return TableCard; }
    void HandlePlayerRunAway() override { ++RunAways; }
};

class VitalsTest : public ::testing::Test
{
protected:
    // Subscribes after the vitals are initialised, so signals fired during that start do not count
    // in Changed or Deaths.
    VitalsTest()
    {
        Rig.LoadPlayer(true);
        Rig.Vitals().Initialize();
        Rig.Bus.Subscribe<GameEvents::AttributeChangedSignal>(
            [this](const GameEvents::AttributeChangedSignal& s) { Changed.push_back(s.ChangedAttribute); });
        Rig.Bus.Subscribe<GameEvents::PlayerDeathSignal>([this] { ++Deaths; });
    }

    std::string Current(PlayerAttributeType type) { return Rig.Vitals().GetAttributeCurMax(type).first; }
    // Without passing through zero, which for health would be a death.
    void SetCurrent(PlayerAttributeType type, const std::string& value)
    {
        // Reaches the value by a signed change from where the vital stands: mana at 10 and a
        // target of "6" give -4. std::stod stops at a suffix and reads "2K" as 2, so this suits
        // plain numbers only.
        const double delta = std::stod(value) - std::stod(Current(type));
        Rig.Vitals().ChangeAttribute(type, Utils::BalanceConverterExtensions::FormatNumber(delta));
        ASSERT_EQ(Current(type), value);
        Changed.clear();
        Deaths = 0;
    }
    int ChangesOf(PlayerAttributeType type) const
    {
        return static_cast<int>(std::ranges::count(Changed, type));
    }

    // Members are built top down. The rig's initialiser reads Dir.Path() and its callback binds
    // Dialogue, so both have to be declared before Rig.
    TempDir Dir;
    FakeDeathDialogue Dialogue;
    PlayerBRig Rig{
        Dir.Path(), {}, [this](Engine::Container& c) { c.BindInstance<IDeathDialogueServices>(Dialogue); }};
    std::vector<PlayerAttributeType> Changed;
    int Deaths = 0;
};

TEST_F(VitalsTest, StartAtTheirMaximaAndSaveThemInTheProfileFile)
{
    for (auto [type, max] : {std::pair{PlayerAttributeType::Health, "100"},
                             {PlayerAttributeType::Mana, "10"},
                             {PlayerAttributeType::Energy, "10"}})
        EXPECT_EQ(Rig.Vitals().GetAttributeCurMax(type), std::make_pair(std::string(max), std::string(max)));

    // Text is taken as a signed amount, while a float would be a percentage. The file is read with
    // no time advanced in between.
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("-3"));
    auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored && stored->AttributeSaveDatas);
    std::map<PlayerAttributeType, std::string> values;
    for (const auto& entry : *stored->AttributeSaveDatas)
        values[entry.AttributeType] = entry.AttributeValue;
    EXPECT_EQ(values[PlayerAttributeType::Mana], "7");
    EXPECT_EQ(values[PlayerAttributeType::Energy], "10");
}

// Amounts are added and then held between "0" and the maximum: 6 - 50 ends at 0, 50 + 70 at 100,
// and "2K", two thousand, fills mana to 10. Fractions survive, as 5 + 0.5 shows.
TEST_F(VitalsTest, SignedChangesClampToZeroAndToTheMaximumString)
{
    struct Case
    {
        PlayerAttributeType Type;
        std::string Start;
        std::string Amount;
        std::string Expected;
    };
    const Case cases[] = {
        {PlayerAttributeType::Mana, "6", "-2", "4"},      {PlayerAttributeType::Mana, "6", "-50", "0"},
        {PlayerAttributeType::Mana, "6", "3", "9"},       {PlayerAttributeType::Mana, "6", "2K", "10"},
        {PlayerAttributeType::Energy, "5", "0.5", "5.5"}, {PlayerAttributeType::Health, "50", "-20", "30"},
        {PlayerAttributeType::Health, "50", "70", "100"},
    };
    for (const auto& c : cases)
    {
        SetCurrent(c.Type, c.Start);
        Rig.Vitals().ChangeAttribute(c.Type, c.Amount);
        EXPECT_EQ(Current(c.Type), c.Expected) << c.Start << " + " << c.Amount;
        EXPECT_EQ(Changed, std::vector<PlayerAttributeType>{c.Type})
            << "one signal per change, clamped or not";
    }
}

// The percentage applies to maximum minus current, not to the maximum. From 3 at 30 % the share is
// 2.1, which counts as 3 and gives 6. A full vital has nothing to add and fires no signal.
TEST_F(VitalsTest, PercentageChangesAddAShareOfWhatIsMissing)
{
    struct Case
    {
        std::string Start;
        float Percent;
        std::string Expected;
        bool Signals;
    };
    const Case cases[] = {
        {"3", 30, "6", true},   // 30 % of a missing 7, rounded up
        {"0", 100, "10", true}, // 100 % fills
        {"10", 50, "10", false},
        {"8", 50, "9", true},
    };
    for (const auto& c : cases)
    {
        SetCurrent(PlayerAttributeType::Mana, c.Start);
        Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, c.Percent);
        EXPECT_EQ(Current(PlayerAttributeType::Mana), c.Expected) << c.Start << " at " << c.Percent << " %";
        EXPECT_EQ(Changed.empty(), !c.Signals);
    }
}

// A cost of "-5" asks for five and "3" for three. Because the current value is rounded up before
// comparing, 4.2 pays for 5, while a plain 4 does not.
TEST_F(VitalsTest, CostChecksRoundTheCurrentValueUpAndIgnoreTheSign)
{
    struct Case
    {
        std::string Current;
        std::string Cost;
        bool Enough;
    };
    const Case cases[] = {
        {"5", "-5", true}, {"4.2", "-5", true}, {"4", "-5", false}, {"4", "3", true}, {"0", "1", false}};
    for (const auto& c : cases)
    {
        SetCurrent(PlayerAttributeType::Mana, c.Current);
        EXPECT_EQ(Rig.Vitals().IsEnoughAttribute(PlayerAttributeType::Mana, c.Cost), c.Enough)
            << c.Current << " for " << c.Cost;
    }
}

TEST_F(VitalsTest, MonsterTurnRefillsManaAndEnergyButNotHealth)
{
    SetCurrent(PlayerAttributeType::Health, "40");
    SetCurrent(PlayerAttributeType::Mana, "2");
    SetCurrent(PlayerAttributeType::Energy, "4");
    Rig.Bus.Fire(GameEvents::MonsterTurnEndedSignal());
    EXPECT_EQ(Current(PlayerAttributeType::Health), "40");
    EXPECT_EQ(Current(PlayerAttributeType::Mana), "6");   // half of the missing 8
    EXPECT_EQ(Current(PlayerAttributeType::Energy), "6"); // a quarter of the missing 6, rounded up
}

// Nothing may happen at 0.5 seconds and the refill must be done at 1.1, which leaves room for
// frame steps on both sides.
TEST_F(VitalsTest, LevelUpRefillsEverythingASecondLater)
{
    SetCurrent(PlayerAttributeType::Health, "40");
    SetCurrent(PlayerAttributeType::Mana, "2");
    Rig.Bus.Fire(GameEvents::PlayerLevelChangedSignal());
    Rig.Advance(0.5);
    EXPECT_EQ(Current(PlayerAttributeType::Health), "40");
    Rig.Advance(0.6);
    EXPECT_EQ(Current(PlayerAttributeType::Health), "100");
    EXPECT_EQ(Current(PlayerAttributeType::Mana), "10");
}

// The ten seconds are scaled by the missing share: with 60 of 100 missing, the restore takes 10 *
// 0.6 = 6 seconds, in 60 steps that add 1 each.
TEST_F(VitalsTest, TimedRestoreFillsInStepsAndEndsAtExactlyTheMaximum)
{
    SetCurrent(PlayerAttributeType::Health, "40");
    Engine::CancellationSource source;
    Rig.Vitals().RestoreAllAttributes(10, source.Token());
    EXPECT_EQ(Rig.Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Health), 6);
    EXPECT_EQ(Rig.Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Mana), 0)
        << "a full vital does nothing";

    // Each step of a tenth of a second (two frames of the rig's 20 fps) adds a sixtieth of the 60 that were
    // missing, and the countdown keeps pace with the clock.
    Rig.Advance(3.0);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Health), 30);
    EXPECT_NEAR(std::stod(Current(PlayerAttributeType::Health)), 70, 1e-3);
    EXPECT_EQ(Rig.Vitals().GetAttributeRestoreTimeLeft(PlayerAttributeType::Health), 3);

    // One frame is a twentieth of a second, half a step. Stopping one frame short shows 59 steps,
    // and that last frame brings the sixtieth.
    const double frame = Rig.Clock.Step();
    Rig.Advance(3.0 - frame);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Health), 59) << "one frame before the six seconds are up";
    Rig.Advance(frame);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Health), 60);
    EXPECT_EQ(Current(PlayerAttributeType::Health), "100");
    Rig.Advance(5.0);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Health), 60);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Mana), 0);
}

// Energy lacks 9 of 10, so the full restore would take nine seconds. The twenty seconds after the
// cancel would be ample to finish it, so an unchanged value means the token stopped it. The last
// check derives the value from the steps counted, 0.1 for each.
TEST_F(VitalsTest, CancellingTheRestoreKeepsWhatWasAdded)
{
    SetCurrent(PlayerAttributeType::Energy, "1");
    Engine::CancellationSource source;
    Rig.Vitals().RestoreAllAttributes(10, source.Token());
    Rig.Advance(2.0);
    source.Cancel();
    const std::string stopped = Current(PlayerAttributeType::Energy);
    const int steps = ChangesOf(PlayerAttributeType::Energy);
    Rig.Advance(20.0);
    EXPECT_EQ(Current(PlayerAttributeType::Energy), stopped);
    EXPECT_EQ(ChangesOf(PlayerAttributeType::Energy), steps);
    EXPECT_NEAR(std::stod(stopped), 1 + 0.1 * steps, 1e-3);
}

TEST_F(VitalsTest, MaximumChangesKeepOrCutTheValue)
{
    // A bought altar upgrade raises the maximum: the full vital is full no more.
    Rig.Save().AddAttributeUpgradeSave(PlayerAttributeType::Mana, "5");
    Rig.Bus.Fire(GameEvents::MaxAttributeChangedSignal(PlayerAttributeType::Mana));
    EXPECT_EQ(Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Mana),
              std::make_pair(std::string("10"), std::string("15")));

    // Fills mana to 15 so that the smaller maximum has something to cut. Changed is emptied
    // afterwards, since this change signals too and would satisfy the last check by itself.
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("5"));
    for (auto& upgrade : *Rig.Save().AttributeUpgradeSaves())
        if (upgrade.Type() == PlayerAttributeType::Mana)
            upgrade.SetValue("0");
    Changed.clear();
    Rig.Bus.Fire(GameEvents::MaxAttributeChangedSignal(PlayerAttributeType::Mana));
    EXPECT_EQ(Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Mana),
              std::make_pair(std::string("10"), std::string("10")));
    EXPECT_NE(std::ranges::find(Changed, PlayerAttributeType::Mana), Changed.end());
}

struct DeathCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    bool KissOfDeath;
    bool FirstDeathTutorialDone;
    TableCardKind TableCard;
    std::string ExpectedHealth;
    int ExpectedDeaths;
    bool ExpectedDialogue;
};

class VitalsDeathTest : public VitalsTest, public ::testing::WithParamInterface<DeathCase>
{
};

TEST_P(VitalsDeathTest, HealthAtZero)
{
    const auto& c = GetParam();
    if (c.KissOfDeath)
        Rig.Save().PerkSaveData->FirstPerk->PerkType = PlayerPerkType::KissOfDeath;
    if (c.FirstDeathTutorialDone)
        Rig.Save().CompleteTutorial(Tutorial::TutorialType::FirstDeathTutorial);
    Dialogue.TableCard = c.TableCard;

    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-500"));
    EXPECT_EQ(Current(PlayerAttributeType::Health), c.ExpectedHealth);
    EXPECT_EQ(Deaths, c.ExpectedDeaths);
    EXPECT_EQ(Dialogue.ShownGroups.size(), c.ExpectedDialogue ? 1u : 0u);
    if (c.ExpectedDialogue)
    {
        EXPECT_EQ(Dialogue.ShownGroups.front(), PlayerAttributeHealth::DeathDialogueGroupId);
    }
}

// Together the rows give the rule: the perk leaves 30 health and no death, otherwise health
// becomes 1 and one death is signalled. The window also needs the tutorial done and a Monster on
// the table; each of the last three rows breaks one of these two conditions.
INSTANTIATE_TEST_SUITE_P(
    Cases, VitalsDeathTest,
    ::testing::Values(DeathCase{"PerkSavesTheHero", true, true, TableCardKind::Monster, "30", 0, false},
                      DeathCase{"DialogueOpens", false, true, TableCardKind::Monster, "1", 1, true},
                      DeathCase{"BossAnswersItself", false, true, TableCardKind::Boss, "1", 1, false},
                      DeathCase{"BeforeTheFirstDeathTutorial", false, false, TableCardKind::Monster, "1", 1,
                                false},
                      DeathCase{"NothingOnTheTable", false, true, TableCardKind::None, "1", 1, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The second blow starts from the 30 left by the first and ends in a death, so holding the perk is
// not enough once it has been used.
TEST_F(VitalsTest, KissOfDeathSavesOnlyOncePerRun)
{
    Rig.Save().PerkSaveData->FirstPerk->PerkType = PlayerPerkType::KissOfDeath;
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-500"));
    EXPECT_EQ(Current(PlayerAttributeType::Health), "30");
    EXPECT_EQ(Deaths, 0);
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-500"));
    EXPECT_EQ(Current(PlayerAttributeType::Health), "1");
    EXPECT_EQ(Deaths, 1);
}

// The replies all go to one window, so each Hidden count builds on the one before. Mana is emptied
// first to show that a watched ad refills more than health. Without the finished tutorial no
// window would open and Reply would stay empty.
TEST_F(VitalsTest, DeathDialogueReplies)
{
    Rig.Save().CompleteTutorial(Tutorial::TutorialType::FirstDeathTutorial);
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("-10"));
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-500"));
    ASSERT_TRUE(Dialogue.Reply);

    Dialogue.Reply(std::nullopt);
    EXPECT_EQ(Dialogue.Hidden, 0) << "a reply without an action key is ignored";

    // A failed ad leaves the window open with a message.
    Dialogue.Reply(std::string("meditate"));
    ASSERT_TRUE(Dialogue.AdCallback);
    Dialogue.AdCallback(false);
    EXPECT_EQ(Dialogue.Blocker, (std::vector<bool>{true, false}));
    EXPECT_EQ(Dialogue.Messages.size(), 1u);
    EXPECT_EQ(Dialogue.Hidden, 0);
    EXPECT_EQ(Current(PlayerAttributeType::Health), "1");

    Dialogue.Reply(std::string("meditate"));
    Dialogue.AdCallback(true);
    EXPECT_EQ(Current(PlayerAttributeType::Health), "100");
    EXPECT_EQ(Current(PlayerAttributeType::Mana), "10");
    EXPECT_EQ(Dialogue.Hidden, 1);

    // The card is looked up when the reply arrives, not when the window opened, so changing it
    // here decides whether leaving works.
    Dialogue.TableCard = TableCardKind::Other;
    Dialogue.Reply(std::string("leave"));
    EXPECT_EQ(Dialogue.RunAways, 0);
    EXPECT_EQ(Dialogue.Hidden, 1) << "leaving needs a monster to run from";
    Dialogue.TableCard = TableCardKind::Monster;
    Dialogue.Reply(std::string("leave"));
    EXPECT_EQ(Dialogue.RunAways, 1);
    EXPECT_EQ(Dialogue.Hidden, 2);
    // A key that is neither of the two just closes the window, unlike a reply with no key.
    Dialogue.Reply(std::string("anything else"));
    EXPECT_EQ(Dialogue.Hidden, 3);
}

} // namespace
} // namespace PlayerBTesting
