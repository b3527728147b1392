/*
 * Runs the player's debuff manager inside a PlayerBRig and watches it from outside. Tests add
 * debuffs directly, then move time on by firing the signal for the end of a monster's turn, or
 * clear everything with the monster's death. The results are read from a log of debuff signals,
 * from fakes that record panel items and moving texts, and from the player's health and attack.
 * The manager must be started, and the log subscribed, before a test adds its first debuff.
 */
#include "PlayerBRig.h"

#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/debuffs/IDebuffEffects.h"
#include "game/player/debuffs/IDebuffPanel.h"
#include "game/player/debuffs/IDebuffPanelProvider.h"
#include "game/player/debuffs/PlayerDebuffBase.h"

#include <gtest/gtest.h>

namespace PlayerBTesting
{
namespace
{

using Storages::Datas::CardDebuffData;

// Plays both the panel and its provider, so one object decides whether a panel exists and records
// what is put on it.
struct FakePanel final : IDebuffPanel, IDebuffPanelProvider
{
    bool IsLoaded = true;
    std::vector<std::pair<DebuffType, int>> Items;
    void AddDebuff(const CardDebuffData& debuffData) override
    {
        // Stores the duration as passed at this moment, which lets a test tell remaining turns
        // from the original ones.
        Items.emplace_back(debuffData.debuff_type, debuffData.debuff_duration);
    }
    // Null stands for a panel that has not finished loading; the manager has to cope with that
    // answer.
    IDebuffPanel* GetOrCreateDebuffPanel() override { return IsLoaded ? this : nullptr; }
};

// Records the texts in order and also fails the test if one is aimed at anything but the player
// icon.
struct FakeEffects final : IDebuffEffects
{
    std::vector<std::string> Texts;
    void ShowMovingText(const std::string& animationTarget, const std::string& hitValue) override
    {
        EXPECT_EQ(animationTarget, TopPanelPlayerIcon);
        Texts.push_back(hitValue);
    }
};

// What the debuff signals said, in order: "+type" added, "~type:turns" changed, "-type" expired.
struct DebuffSignals
{
    std::vector<std::string> Log;
    // The handlers capture this object, so it must stay at its address for as long as the bus can
    // fire.
    void Subscribe(Engine::SignalBus& bus)
    {
        bus.Subscribe<GameEvents::DebuffAddedSignal>([this](const GameEvents::DebuffAddedSignal& s)
                                                     { Log.push_back("+" + ToString(s.DebuffType)); });
        bus.Subscribe<GameEvents::DebuffChangedSignal>(
            [this](const GameEvents::DebuffChangedSignal& s)
            { Log.push_back("~" + ToString(s.DebuffType) + ":" + std::to_string(s.TurnsLeft)); });
        bus.Subscribe<GameEvents::DebuffExpiredSignal>([this](const GameEvents::DebuffExpiredSignal& s)
                                                       { Log.push_back("-" + ToString(s.DebuffType)); });
    }
};

// Gives each test a fresh rig with a loaded player, running vitals and a started debuff manager.
class DebuffsTest : public ::testing::Test
{
protected:
    DebuffsTest()
    {
        Rig.LoadPlayer(true);
        Rig.Vitals().Initialize();
        Rig.Debuffs().Start();
        // Subscribed last, so signals fired during the setup above do not end up in the log.
        Signals.Subscribe(Rig.Bus);
    }

    PlayerDebuffManager& Debuffs() { return Rig.Debuffs(); }
    // One count: debuffs tick when a monster's turn ends, so each call moves them on by one step.
    void Count() { Rig.Bus.Fire(GameEvents::MonsterTurnEndedSignal()); }
    std::string Health() { return Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Health).first; }

    // Members are built in this order and destroyed in reverse. The rig uses the directory and
    // binds both fakes, so they must be declared before it and outlive it.
    TempDir Dir;
    FakePanel Panel;
    FakeEffects Effects;
    PlayerBRig Rig{Dir.Path(),
                   {},
                   [this](Engine::Container& c)
                   {
                       c.BindInstance<IDebuffPanelProvider>(Panel);
                       c.BindInstance<IDebuffEffects>(Effects);
                   }};
    DebuffSignals Signals;
};

// A repeated Defence adds its turns, 2 + 3 = 5, and a repeated Buff 1 + 1 = 2, each reported as a
// change. A repeated Bleeding fires no signal.
TEST_F(DebuffsTest, DefenceAndBuffStackTheirTurnsOtherTypesIgnoreASecondOne)
{
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Defence, "20", 2, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Defence, "50", 3, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Bleeding, "5", 2, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Bleeding, "9", 7, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Buff, "10", 1, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Buff, "15", 1, 0, 1));

    EXPECT_EQ(Signals.Log,
              (std::vector<std::string>{"+Defence", "~Defence:5", "+Bleeding", "+Buff", "~Buff:2"}));
    // Stacking extends the turns but keeps the first value, so 20 stays although the second
    // Defence brought 50.
    EXPECT_EQ(Debuffs().GetDebuffValue(DebuffType::Defence), "20");
    EXPECT_EQ(Debuffs().GetDebuffValue(DebuffType::Bleeding), "5");
    const auto active = Debuffs().ActiveDebuffs();
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[1]->TurnsLeft(), 2) << "the ignored bleeding leaves the first one's turns";
    EXPECT_EQ(Panel.Items.size(), 3u) << "one panel item per new debuff";
}

TEST_F(DebuffsTest, TurnsCountDownByFrequencyAndExpire)
{
    struct Case
    {
        int Duration;
        float Frequency;
        std::vector<int> TurnsAfterEachCount; // 0: expired at that count
    };
    // Duration 3 with frequency 2 still has 3 turns after the first count, which is reported as a
    // change too, and expires at the fourth. Duration 0 lasts until the first count. Each row must
    // end in 0: a Dizziness still active would make the next row's one be ignored.
    const Case cases[] = {
        {3, 2, {3, 2, 1, 0}},
        {2, 0, {1, 0}},
        {0, 0, {0}},
        {2, 1, {1, 0}},
    };
    for (const auto& c : cases)
    {
        Debuffs().AddDebuff(CardDebuffData(DebuffType::Dizziness, "3", c.Duration, c.Frequency, 1));
        for (size_t count = 0; count < c.TurnsAfterEachCount.size(); ++count)
        {
            // Leaves just the signals of the coming count, so the comparisons below also prove
            // that there is exactly one; at the first count it drops the one for the addition.
            Signals.Log.clear();
            Count();
            const int expected = c.TurnsAfterEachCount[count];
            if (expected == 0)
            {
                EXPECT_EQ(Signals.Log, std::vector<std::string>{"-Dizziness"})
                    << c.Duration << "/" << c.Frequency;
                EXPECT_FALSE(Debuffs().HasDebuff(DebuffType::Dizziness));
            }
            else
                EXPECT_EQ(Signals.Log, std::vector<std::string>{"~Dizziness:" + std::to_string(expected)})
                    << c.Duration << "/" << c.Frequency << " count " << count + 1;
        }
    }
}

// Two turns of 5 take the health to 95 and then to 90. The damage of the last turn is dealt at the
// same count that expires the debuff, and a third count no longer hurts.
TEST_F(DebuffsTest, BleedingHurtsAtEveryCountIncludingTheLast)
{
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Bleeding, "5", 2, 0, 1));
    Count();
    EXPECT_EQ(Health(), "95");
    Count();
    EXPECT_EQ(Health(), "90");
    EXPECT_EQ(Effects.Texts, (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(Signals.Log.back(), "-Bleeding");
    Count();
    EXPECT_EQ(Health(), "90");
}

TEST_F(DebuffsTest, MonsterDeathClearsAllInOrderOfAddition)
{
    Debuffs().AddDebuff(CardDebuffData(DebuffType::GutPunch, "2", 4, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Unconscious, "", 4, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Bleeding, "1", 4, 0, 1));
    // Drops the three additions, so the log holds only what the death causes. All three still have
    // 4 turns, so nothing expires by counting.
    Signals.Log.clear();
    Rig.Bus.Fire(GameEvents::MonsterDeathSignal(nullptr));
    EXPECT_EQ(Signals.Log, (std::vector<std::string>{"-GutPunch", "-Unconscious", "-Bleeding"}));
    EXPECT_TRUE(Debuffs().ActiveDebuffs().empty());
}

// A missing debuff reads as 0 through the plain getter, while the Try methods return false and
// still overwrite their output.
TEST_F(DebuffsTest, ValueQueries)
{
    Debuffs().AddDebuff(CardDebuffData(DebuffType::DeceptiveIllusion, "12", 2, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Dizziness, "1.5K", 2, 0, 1));
    struct Case
    {
        DebuffType Type;
        std::string Value;
        bool Has;
        bool IsInt;
        int IntValue;
    };
    // The value 1.5K is present as text but is not an integer, so the text query succeeds while
    // the integer query fails and gives 0.
    const Case cases[] = {
        {DebuffType::DeceptiveIllusion, "12", true, true, 12},
        {DebuffType::Dizziness, "1.5K", true, false, 0},
        {DebuffType::GutPunch, "0", false, false, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Debuffs().GetDebuffValue(c.Type), c.Value);
        // A starting text that no case expects, so an output left untouched is noticed; -1 does
        // the same for the number below.
        std::string text = "unset";
        EXPECT_EQ(Debuffs().TryGetDebuffValue(c.Type, text), c.Has);
        EXPECT_EQ(text, c.Has ? c.Value : "");
        int number = -1;
        EXPECT_EQ(Debuffs().TryGetDebuffIntValue(c.Type, number), c.IsInt);
        EXPECT_EQ(number, c.IntValue);
    }
}

TEST_F(DebuffsTest, ActsOnTheProfilesAttack)
{
    // Taken before the debuff and checked to be other than 0, since otherwise the 0 below would
    // prove nothing.
    const std::string plain = Rig.Profile->GetPlayerGeneralAtk();
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Unconscious, "", 2, 0, 1));
    EXPECT_NE(plain, "0");
    EXPECT_EQ(Rig.Profile->GetPlayerGeneralAtk(), "0");
}

// While the provider returns null, debuffs work and signal as usual. The panel's show signal later
// adds items for those still active.
TEST_F(DebuffsTest, ADebuffAddedWhileThePanelLoadsIsShownWhenItAppears)
{
    Panel.IsLoaded = false;
    Debuffs().AddDebuff(CardDebuffData(DebuffType::Defence, "20", 3, 0, 1));
    Debuffs().AddDebuff(CardDebuffData(DebuffType::GutPunch, "2", 1, 0, 1));
    EXPECT_TRUE(Debuffs().HasDebuff(DebuffType::Defence)) << "the debuff acts without its panel item";
    EXPECT_EQ(Signals.Log.front(), "+Defence");
    Count(); // the gut punch expires before the panel is there

    Panel.IsLoaded = true;
    Rig.Bus.Fire(GameEvents::PanelShowSignal(PanelType::DebuffPanel));
    // Defence was added with 3 turns and one count has passed, so the item gets the 2 that remain.
    // GutPunch had 1 turn, is already gone and gets no item.
    EXPECT_EQ(Panel.Items, (std::vector<std::pair<DebuffType, int>>{{DebuffType::Defence, 2}}));
    Rig.Bus.Fire(GameEvents::PanelShowSignal(PanelType::DebuffPanel));
    EXPECT_EQ(Panel.Items.size(), 1u) << "shown once";
}

} // namespace
} // namespace PlayerBTesting
