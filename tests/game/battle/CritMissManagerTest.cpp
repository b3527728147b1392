/*
 * Checks how one exchange of blows turns into a critical hit, a miss or a dodge, and where the
 * chances come from. Base chances are loaded as a general config table, hero stats and a debuff
 * adjust them, and fakes stand behind each interface the manager is injected with. HandleHit
 * returns the final damage strings and sends hit texts to FakeEffects, which keeps them in order.
 * A test sets up tables and fakes first and then calls Start, because the manager reads its base
 * values at that point and not when a table changes.
 */
#include "BattleTestSupport.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/battle/CritMissManager.h"
#include "game/battle/IBattleTexts.h"
#include "game/battle/IHeroStatValues.h"
#include "game/battle/IHitTextEffects.h"
#include "game/player/profile/IPlayerDebuffManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace Cindervault;
using GameLogic::CritMissManager;
using GameLogic::HitTextAnchor;
using GameLogic::HitTextStyle;
using GlobalEnums::PlayerStatType;

// A stat that was never set reads as 0. Tests write Values directly, which sends no signal, so the
// manager learns of a change only when the test fires one.
struct FakeStats : GameLogic::IHeroStatValues
{
    float GetStatFloatValue(PlayerStatType statType) const override
    {
        auto found = Values.find(statType);
        return found == Values.end() ? 0.0f : found->second;
    }
    std::map<PlayerStatType, float> Values;
};

// The string "0" stands for no debuff, and other debuff types are answered as absent.
struct FakeDebuffs : GameLogic::Player::IPlayerDebuffManager
{
    bool HasDebuff(GlobalEnums::DebuffType type) const override
    {
        return type == GlobalEnums::DebuffType::DeceptiveIllusion && Illusion != "0";
    }
    std::string GetDebuffValue(GlobalEnums::DebuffType type) const override
    {
        return type == GlobalEnums::DebuffType::DeceptiveIllusion ? Illusion : "0";
    }
    std::string Illusion = "0";
};

// Returns the key in angle brackets, so expected texts name the key that was asked for and do not
// depend on any translation.
struct FakeTexts : GameLogic::IBattleTexts
{
    std::string GetText(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

// Equality covers all four fields, so one comparison of lists checks texts, styles, delays,
// anchors and order. The stream operator makes a failed comparison readable in the test output.
struct ShownText
{
    std::string Text;
    HitTextStyle Style;
    float Delay;
    HitTextAnchor Anchor;
    friend bool operator==(const ShownText&, const ShownText&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ShownText& shown)
    {
        return out << '"' << shown.Text << "\" style " << static_cast<int>(shown.Style) << " delay "
                   << shown.Delay << " anchor " << static_cast<int>(shown.Anchor);
    }
};

struct FakeEffects : GameLogic::IHitTextEffects
{
    void ShowMovingText(const std::string& text, HitTextStyle style, float delay,
                        HitTextAnchor anchor) override
    {
        Shown.push_back({text, style, delay, anchor});
    }
    std::vector<ShownText> Shown;
};

// Chances outside 0..100 make every roll certain, which keeps these tests free of luck.
constexpr float Never = -1.0f;
constexpr float Always = 101.0f;

class CritMissManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BattleTestSupport::DeclareBattleSignals(Bus);
        Container.BindInstance(Bus);
        Tables.Bind(Container);
        Container.BindInstance<GameLogic::IHeroStatValues>(Stats);
        Container.BindInstance<GameLogic::Player::IPlayerDebuffManager>(Debuffs);
        Container.BindInstance<GameLogic::IBattleTexts>(Texts);
        Container.BindInstance<GameLogic::IHitTextEffects>(Effects);
    }

    // Doubled braces come out of the formatter as single ones, and the four {} take the arguments
    // in order. The numbers are written as quoted strings. Each call replaces the whole table, but
    // a running manager keeps its old values until it is started again or reloaded.
    void LoadGeneral(float crit, float critValue, float miss, float dodge)
    {
        Tables.Load(Tables.General, fmt::format(R"([
          {{"key": "player_default_crit_chance", "value": "{}"}},
          {{"key": "player_default_crit_value", "value": "{}"}},
          {{"key": "player_default_miss_chance", "value": "{}"}},
          {{"key": "player_default_dodge_chance", "value": "{}"}}
        ])",
                                                crit, critValue, miss, dodge));
    }

    // Injection has to come first, since Initialize works with the injected tables and stats.
    // Tests with a loop call this once per row on the same manager, so that each row's table takes
    // effect.
    CritMissManager& Start()
    {
        Manager.Inject(Container);
        Manager.Initialize();
        return Manager;
    }

    BattleTestSupport::FakeTables Tables;
    Engine::SignalBus Bus;
    FakeStats Stats;
    FakeDebuffs Debuffs;
    FakeTexts Texts;
    FakeEffects Effects;
    Engine::Container Container;
    // Declared last and so destroyed first, while the bus, the container and the fakes still
    // exist.
    CritMissManager Manager;
};

TEST_F(CritMissManagerTest, MissAndDodgeFollowAccuracyAndDexterity_OtherStatsChangeNothing)
{
    LoadGeneral(20, 1.5f, 10, 5);
    Stats.Values = {{PlayerStatType::Accuracy, 4}, {PlayerStatType::Dexterity, 3}};
    auto& manager = Start();
    EXPECT_FLOAT_EQ(manager.CritChance(), 20);
    EXPECT_FLOAT_EQ(manager.CritValue(), 1.5f);
    // Accuracy is taken off the miss chance, 10 - 4 = 6, and dexterity is added to the dodge
    // chance, 5 + 3 = 8.
    EXPECT_FLOAT_EQ(manager.MissChance(), 6);
    EXPECT_FLOAT_EQ(manager.DodgeChance(), 8);

    struct Case
    {
        PlayerStatType Stat;
        float NewValue;
        float Miss;
        float Dodge;
    };
    // The rows build on each other, because stats stay changed. Accuracy 5 gives 10 - 5 = 5 and
    // dexterity 10 gives 5 + 10 = 15. The Health row also raises accuracy to 6 unannounced, and
    // the miss chance must stay 5 there and in the row after it.
    const Case cases[] = {
        {PlayerStatType::Accuracy, 5, 5, 8},
        {PlayerStatType::Dexterity, 10, 5, 15},
        {PlayerStatType::Health, 99, 5, 15},
        {PlayerStatType::Stealth, 99, 5, 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Stat));
        // Values change under the manager without a signal: only the signalled stat may be reread.
        Stats.Values[PlayerStatType::Accuracy] += c.Stat == PlayerStatType::Health ? 1 : 0;
        Stats.Values[c.Stat] = c.NewValue;
        Bus.Fire(GameEvents::PlayerStatChangedSignal{c.Stat});
        EXPECT_FLOAT_EQ(manager.MissChance(), c.Miss);
        EXPECT_FLOAT_EQ(manager.DodgeChance(), c.Dodge);
    }
}

TEST_F(CritMissManagerTest, CriticalHitMultipliesTheNumberAndKeepsTheMagnitude)
{
    struct Case
    {
        std::string Damage;
        float CritValue;
        std::string Expected;
        std::string Shown; // plain numbers are shown rounded up to whole ones
    };
    // 800 x 1.5 is 1200, which moves up to 1.2K, while 2K x 1.5 stays in thousands as 3K. 10 x
    // 1.25 is returned as 12.5 but shown as 13.
    const Case cases[] = {{"2K", 1.5f, "3K", "3K"},
                          {"800", 1.5f, "1.2K", "1.2K"},
                          {"1.5M", 2.0f, "3M", "3M"},
                          {"10", 1.25f, "12.5", "13"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Damage);
        LoadGeneral(Always, c.CritValue, Never, Never);
        Effects.Shown.clear();
        auto& manager = Start();
        const auto hit = manager.HandleHit(c.Damage, "7");
        EXPECT_EQ(hit.DamageToMonster, c.Expected);
        EXPECT_EQ(hit.DamageToPlayer, "7");
        EXPECT_TRUE(hit.IsCrit);
        EXPECT_FALSE(hit.IsMiss);
        // The label comes at once and the number 0.3 later, both at the pointer.
        EXPECT_EQ(Effects.Shown,
                  (std::vector<ShownText>{{"<crit_label>", HitTextStyle::Crit, 0, HitTextAnchor::Pointer},
                                          {c.Shown, HitTextStyle::Crit, 0.3f, HitTextAnchor::Pointer}}));
    }
}

TEST_F(CritMissManagerTest, OneExchangeResolvesCritOrMiss_AndDodgeIndependently)
{
    struct Case
    {
        float Crit;
        float Miss;
        float Dodge;
        std::string ToMonster;
        std::string ToPlayer;
        bool IsCrit;
        bool IsMiss;
        std::vector<std::string> Texts;
    };
    // With both crit and miss certain, the crit wins and the miss is dropped. A miss zeroes the
    // damage to the monster and shows only its label. Dodge zeroes the damage to the player
    // whatever the other two did, and its label comes last.
    const Case cases[] = {
        {Never, Never, Never, "100", "40", false, false, {}},
        {Always, Always, Never, "200", "40", true, false, {"<crit_label>", "200"}},
        {Never, Always, Never, "0", "40", false, true, {"<miss_label>"}},
        {Always, Never, Always, "200", "0", true, false, {"<crit_label>", "200", "<dodge_label>"}},
        {Never, Always, Always, "0", "0", false, true, {"<miss_label>", "<dodge_label>"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Crit << "/" << c.Miss << "/" << c.Dodge);
        LoadGeneral(c.Crit, 2.0f, c.Miss, c.Dodge);
        Effects.Shown.clear();
        auto& manager = Start();
        const auto hit = manager.HandleHit("100", "40");
        EXPECT_EQ(hit.DamageToMonster, c.ToMonster);
        EXPECT_EQ(hit.DamageToPlayer, c.ToPlayer);
        EXPECT_EQ(hit.IsCrit, c.IsCrit);
        EXPECT_EQ(hit.IsMiss, c.IsMiss);
        std::vector<std::string> texts;
        for (const auto& shown : Effects.Shown)
            texts.push_back(shown.Text);
        EXPECT_EQ(texts, c.Texts);
        // The incoming damage is 40 in every row, so a 0 here can only come from a dodge.
        if (c.ToPlayer == "0")
        {
            ASSERT_FALSE(Effects.Shown.empty());
            EXPECT_EQ(Effects.Shown.back().Style, HitTextStyle::Dodge);
            EXPECT_EQ(Effects.Shown.back().Anchor, HitTextAnchor::PlayerIcon);
        }
        // With certain chances these direct questions must agree with the exchange just resolved.
        EXPECT_EQ(manager.IsCrit(), c.IsCrit);
        EXPECT_EQ(manager.IsDodge(), c.ToPlayer == "0");
    }
}

TEST_F(CritMissManagerTest, DeceptiveIllusionAddsItsWholeValueToTheMissChance)
{
    struct Case
    {
        float BaseMiss;
        std::string Illusion;
        bool Misses;
    };
    // -50 + 200 = 150 is a certain miss, and "1K" counts as 1000, so -1001 + 1000 = -1 never
    // misses. In the last row 101 - 500 would rule out a miss, yet one is expected: a negative
    // value does not lower the chance.
    const Case cases[] = {
        {-50, "0", false},    {-50, "200", true},     {-900, "1K", true},
        {-1001, "1K", false}, {Always, "-500", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Illusion);
        LoadGeneral(Never, 1, c.BaseMiss, Never);
        Debuffs.Illusion = c.Illusion;
        EXPECT_EQ(Start().IsMiss(), c.Misses);
    }
}

TEST_F(CritMissManagerTest, MissingOrBrokenTuningRowsReadAsZero)
{
    // One row holds a value that is not a number and the other three are absent. All four count as
    // 0, so accuracy 2 takes the miss chance to -2, with no floor at 0, and dexterity 3 makes the
    // dodge chance 3.
    Tables.Load(Tables.General, R"([{"key": "player_default_crit_chance", "value": "lots"}])");
    Stats.Values = {{PlayerStatType::Accuracy, 2}, {PlayerStatType::Dexterity, 3}};
    Engine::LogCapture log;
    auto& manager = Start();
    EXPECT_FLOAT_EQ(manager.CritChance(), 0);
    EXPECT_FLOAT_EQ(manager.CritValue(), 0);
    EXPECT_FLOAT_EQ(manager.MissChance(), -2);
    EXPECT_FLOAT_EQ(manager.DodgeChance(), 3);
    // At least one error for each of the four rows, whether broken or absent.
    EXPECT_GE(log.Messages(Engine::LogLevel::Error).size(), 4u);
}

TEST_F(CritMissManagerTest, CritValuesChangeOnlyOnReload_AndNothingReactsAfterDispose)
{
    LoadGeneral(20, 1.5f, 10, 5);
    auto& manager = Start();
    // The new table alone changes nothing, and neither does a stat signal; the crit values wait
    // for Reload.
    LoadGeneral(30, 2.0f, 10, 5);
    Bus.Fire(GameEvents::PlayerStatChangedSignal{PlayerStatType::Accuracy});
    EXPECT_FLOAT_EQ(manager.CritChance(), 20);
    manager.Reload();
    EXPECT_FLOAT_EQ(manager.CritChance(), 30);
    EXPECT_FLOAT_EQ(manager.CritValue(), 2.0f);

    manager.Dispose();
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::PlayerStatChangedSignal>(), 0u);
    // A handler still listening would bring the miss chance down to 10 - 4 = 6.
    Stats.Values[PlayerStatType::Accuracy] = 4;
    Bus.Fire(GameEvents::PlayerStatChangedSignal{PlayerStatType::Accuracy});
    EXPECT_FLOAT_EQ(manager.MissChance(), 10);
}

TEST_F(CritMissManagerTest, AManagerDestroyedWithoutDisposeLeavesNoHandlerBehind)
{
    LoadGeneral(20, 1.5f, 10, 5);
    {
        // The fixture's own Manager is never started in this test, so the single subscription
        // counted belongs to this one. It ends with the block, without Dispose, and its destructor
        // has to unsubscribe.
        auto manager = Container.Instantiate<CritMissManager>();
        manager->Initialize();
        EXPECT_EQ(Bus.SubscriberCount<GameEvents::PlayerStatChangedSignal>(), 1u);
    }
    EXPECT_EQ(Bus.SubscriberCount<GameEvents::PlayerStatChangedSignal>(), 0u);
    // A handler left on the bus would be called here on a manager that no longer exists.
    Bus.Fire(GameEvents::PlayerStatChangedSignal{PlayerStatType::Accuracy});
}

} // namespace
