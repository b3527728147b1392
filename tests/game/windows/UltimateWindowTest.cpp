/*
 * Plays the ultimate window and its four class mini-games against a real monster card and checks
 * the held damage value. Boot starts a rig from a Tuning, puts a monster on the fake table and
 * fills the charge; Open shows the window for a class, which spends the charge and brings up that
 * class's content. A mini-game reports a level to the window, which multiplies its held value by
 * that level's factor, and after time-up the apply button deals the value to the monster.
 */
#include "support/WindowRig.h"

#include "game/player/profile/IPlayerDebuffManager.h"

#include "../monsters/MonstersTestSupport.h"

#include "engine/core/Random.h"
#include "game/battle/IUltimateTable.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/data/PlayerUltimatesConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/ui/UIPanel.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/ui/args/UltimateWindowArgs.h"
#include "game/windows/ultimate/UltimateArcherCrosshair.h"
#include "game/windows/ultimate/UltimateBaseSlider.h"
#include "game/windows/ultimate/UltimateContentClassArcher.h"
#include "game/windows/ultimate/UltimateContentClassBase.h"
#include "game/windows/ultimate/UltimateContentClassKnight.h"
#include "game/windows/ultimate/UltimateContentClassWizard.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"
#include "game/windows/ultimate/UltimatePointerUpRelay.h"
#include "game/windows/ultimate/UltimateSettings.h"
#include "game/windows/ultimate/UltimateWindow.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

#include <memory>
#include <set>
#include <string>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace GlobalEnums = Cindervault::GlobalEnums;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::PlayerClassType;
using Level = UI::UltimateWindow::ValueRange;

// The hero carries no debuff.
struct NoDebuffs final : Cindervault::GameLogic::Player::IPlayerDebuffManager
{
    bool HasDebuff(Cindervault::GlobalEnums::DebuffType) const override { return false; }
    std::string GetDebuffValue(Cindervault::GlobalEnums::DebuffType) const override { return "0"; }
};

// The monster lying on the table, as the table zone tells the ultimate.
struct FakeTable final : Cindervault::GameLogic::Player::IUltimateTable
{
    Cindervault::GameLogic::Player::TableCardKind CurrentCardKind() const override
    {
        // The kind follows from the pointer, so the two answers can't disagree; a null monster
        // reads as an empty table.
        return Monster ? Cindervault::GameLogic::Player::TableCardKind::Monster
                       : Cindervault::GameLogic::Player::TableCardKind::None;
    }
    Cindervault::GameLogic::CardMonster* CurrentMonster() const override { return Monster; }
    Cindervault::GameLogic::CardMonster* Monster = nullptr;
};

// Ranges of one value each, so every score multiplies by a known factor; the Archer has no row.
std::string UltimateRows(const std::string& low, const std::string& mid, const std::string& high,
                         int duration, bool archer)
{
    // Classes 1 to 4 get the same ranges, and 3 is the one dropped without the archer flag. The
    // comma goes in front of a row other than the first, so leaving out 3 still gives a valid
    // array: 1, 2, 4.
    std::string rows = "[";
    for (int cls : {1, 2, 3, 4})
        if (cls != 3 || archer)
            rows += std::string(cls == 1 ? "" : ",") + R"({"player_class_type":)" + std::to_string(cls) +
                    R"(,"ultimate_duration":)" + std::to_string(duration) + R"(,"ultimate_value_high":)" +
                    high + R"(,"ultimate_value_mid":)" + mid + R"(,"ultimate_value_low":)" + low +
                    R"(,"ultimate_value_modifier_boss":[0.5,0.6,0.7]})";
    return rows + "]";
}

// A test names just the fields it changes. Designated initialisers must follow the order of
// declaration, so moving a field here breaks the calls.
struct Tuning
{
    // With the defaults a mid score turns 150 into 225 and a low one gives 225.2, a fraction that
    // makes the rounding visible.
    std::string Attack = "150";
    std::string Low = "[1.5013333,1.5013333]";
    std::string Mid = "[1.5,1.5]";
    std::string High = "[2,2]";
    bool Boss = false;
    int Duration = 5;
    bool Archer = false;
    std::string Language = "en_US";
    bool Picture = false;
};

// The fakes are members and the container refers to them, so they have to outlive the rig. A test
// that boots twice resets Rig first, because Boot replaces members such as Effects while it builds
// the next one.
class UltimateWindowTest : public ::testing::Test
{
protected:
    void Boot() { Boot(Tuning{}); }
    void Boot(Tuning tuning)
    {
        // A fixed seed makes the random choices repeat from run to run.
        Engine::Random::Seed(11);
        const std::string attack = tuning.Attack;
        const bool boss = tuning.Boss;
        Config.ShippedTables = true;
        Config.Language = tuning.Language;
        Config.Picture = tuning.Picture;
        // These entries take the place of the shipped tables of the same name; the others stay as
        // shipped.
        Config.Tables["PlayerUltimates"] =
            UltimateRows(tuning.Low, tuning.Mid, tuning.High, tuning.Duration, tuning.Archer);
        std::string levels = TestSupport::ShippedTable("PlayerProfileLevel");
        // Swaps the first "atk" of "10" in the shipped level table for the tuned attack. The
        // search is for the exact text, so a change in the table's spacing or value stops Boot
        // here.
        const auto at = levels.find("\"atk\": \"10\"");
        ASSERT_NE(at, std::string::npos);
        levels.replace(at, std::string("\"atk\": \"10\"").size(), "\"atk\": \"" + attack + "\"");
        Config.Tables["PlayerProfileLevel"] = levels;
        // The health is far above the damage dealt, so the monster lives and the loss can be read;
        // the defence of 50 would show up in the loss if it were applied.
        Config.Tables["Cards_Monsters"] =
            R"([{"id": 1, "level": 1, "chain_id": 1, "image_key": "monster_gutter_rat", "atk": "30", "hp": "100000",
                 "def": "50", "escape_chance": 0, "abilities": []}])";
        Config.Tables["Cards_Boss"] = MonstersTests::BossRows;
        Config.WithLibrary<Cindervault::Libraries::CardBackgroundsLibrary>();
        // Runs while the rig is being constructed, when the Rig member does not point to it yet,
        // so the lambda works through app.
        Config.Setup = [this, boss](Engine::Application& app)
        {
            Engine::Container& ioc = app.GetContainer();
            ioc.BindInstance<Cindervault::GameLogic::Player::IPlayerDebuffManager>(Debuffs);
            Ultimates.Configure();
            ioc.BindInstance(Ultimates);
            if (!ioc.HasBinding<Engine::AssetCatalog>())
                ioc.BindInstance(app.Catalog());
            Effects = std::make_unique<MonstersTests::FakeEffects>(Log, app.Clock());
            ioc.BindInstance<Cindervault::GameLogic::IMonsterUi>(MonsterUi);
            ioc.BindInstance<Cindervault::GameLogic::IMonsterBattleContext>(Context);
            ioc.BindInstance<Cindervault::GameLogic::IMonsterEffects>(*Effects);
            ioc.BindInstance<Cindervault::GameLogic::Cards::ILootDrop>(Drop);
            ioc.BindInstance<Cindervault::GameLogic::IRoomPassage>(Rooms);
            ioc.BindInstance<Cindervault::GameLogic::IBossDialogueReplyHandler>(Replies);
            ioc.BindInstance<Cindervault::GameLogic::ITutorialProgress>(Tutorial);
            ioc.BindInstance<Cindervault::GameLogic::Player::IUltimateTable>(Table);
            // The manager takes its dependencies from the container, so this comes after the
            // bindings above.
            Manager.Inject(ioc);
            ioc.BindInstance(Manager);
            TableObject = &app.GetScene().CreateObject("Table");
            // The command is global and holds on to this container; the destructor clears it.
            Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand(
                Cindervault::Installers::SceneInjector::MakeInstantiateCommand(ioc));
            // Plain panels stand in for the HUD's, so that which of them show can be read.
            for (PanelType panel :
                 {PanelType::TopPlayerPanel, PanelType::BattleCardsPanel, PanelType::UltimatePanel})
                app.Catalog().RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
                    UI::UiSceneSettings::DefaultPanelTemplateKey(panel),
                    Cindervault::Utils::ObjectTemplate(
                        [panel](Engine::GameObject& parent) -> Engine::GameObject&
                        {
                            Engine::GameObject& object = parent.CreateChild(GlobalEnums::ToString(panel));
                            object.AddComponent<UI::UIPanel>().PanelType = panel;
                            return object;
                        }));
            (void)boss;
        };
        Rig = std::make_unique<WindowRig>(Config);
        // The class is set in the save data, and the refresh makes the profile take its values
        // from there again. It stays Base when a test opens another class, so the starting attack
        // is the same.
        Rig->Save().PlayerClass = PlayerClassType::Base;
        Rig->Profile.RefreshPlayerConfig();
        Rig->Bus.Subscribe<Cindervault::GameEvents::UltimateProgressUpdateSignal>(
            [this](const Cindervault::GameEvents::UltimateProgressUpdateSignal& s)
            { Charges.push_back(s.CurProgress); });
        Monster = &MakeMonster(boss);
        Table.Monster = Monster;
        // Fills the charge, then forgets the signals seen so far, so Charges holds just what a
        // test's own actions cause.
        Manager.UpdateUltimateProgress(1.0f);
        Charges.clear();
    }
    ~UltimateWindowTest() override
    {
        // The rig goes first, while the fakes and the instantiate command it may still use exist.
        // The global command is then cleared, since its container is gone with the rig.
        Rig.reset();
        Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand({});
        Ultimates.Unload();
    }

    Cindervault::GameLogic::CardMonster& MakeMonster(bool boss)
    {
        using Cindervault::GameLogic::MonsterCardTemplate;
        auto& catalog = Rig->App->Catalog();
        Engine::GameObject& root = boss ? MonsterCardTemplate::BuildBoss(*TableObject, &catalog, Values)
                                        : MonsterCardTemplate::BuildMonster(*TableObject, &catalog, Values);
        Cindervault::Installers::SceneInjector::InjectTree(Rig->Ioc(), root);
        auto* card = root.GetComponent<Cindervault::GameLogic::CardMonster>();
        // The card is injected and given a frame before it is initialised with id 1, the id of the
        // monster row in Boot.
        Rig->Frames(1);
        Rig->Run(card->Initialize(1, &Zone));
        return *card;
    }

    // The window comes back even if it refused to open, so a test has to look at IsShown.
    UI::UltimateWindow& Open(PlayerClassType type = PlayerClassType::Base)
    {
        auto& window = Rig->Show<UI::UltimateWindow>(WindowType::UltimateWindow,
                                                     std::make_shared<UI::UltimateWindowArgs>(type));
        return window;
    }
    double Hp() const
    {
        // The health is kept as text that may carry a magnitude suffix, so it is turned into a
        // number before subtracting.
        return Cindervault::Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(
            Monster->GetCurrentHp());
    }
    void PressApply(UI::UltimateWindow& window)
    {
        Rig->Tap(window.GetParts().ApplyDamageContainer->GetParts().Button.Get());
    }

    WindowRig::Options Config;
    std::unique_ptr<WindowRig> Rig;
    Cindervault::Storages::PlayerUltimatesConfigStorage Ultimates;
    MonstersTests::EventLog Log;
    MonstersTests::FakeUi MonsterUi{Log};
    MonstersTests::FakeContext Context{Log};
    std::unique_ptr<MonstersTests::FakeEffects> Effects;
    MonstersTests::FakeLootDrop Drop{Log};
    MonstersTests::FakeRooms Rooms{Log};
    MonstersTests::FakeReplies Replies;
    MonstersTests::FakeTutorial Tutorial;
    MonstersTests::FakeZone Zone;
    Cindervault::GameLogic::MonsterSceneValues Values;
    FakeTable Table;
    NoDebuffs Debuffs;
    Cindervault::GameLogic::Player::PlayerUltimateManager Manager;
    Engine::GameObject* TableObject = nullptr;
    Cindervault::GameLogic::CardMonster* Monster = nullptr;
    std::vector<float> Charges;
};

TEST_F(UltimateWindowTest, ScoresCompoundOnTheRoundedHeldValueAndApplyDealsItOnce)
{
    Boot();
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.TargetMonster(), Monster);
    EXPECT_EQ(Charges, std::vector<float>{0.0f}) << "the charge is spent as the window opens";
    EXPECT_EQ(window.HeldValue(), "150");
    EXPECT_EQ(window.GetParts().TipText->GetText(),
              Rig->Texts.GetText("player_class_type_base_ultimate_tip"));

    window.UpdateUltValue(Level::Mid);
    EXPECT_EQ(window.HeldValue(), "225") << "150 x 1.5";
    Rig->RunFor(0.1);
    // 225 x 1.5013333 = 337.8, held as 338 although the first count-up is still running.
    window.UpdateUltValue(Level::Low);
    EXPECT_EQ(window.HeldValue(), "338");
    Rig->RunFor(1);
    EXPECT_EQ(window.GetParts().UltValueText->GetText(), "338");

    const double before = Hp();
    // 0.1 + 1 + 5 = 6.1 since the opening, past the duration of 5.
    Rig->RunFor(5);
    ASSERT_TRUE(window.IsTimeUp());
    // If it counted, this score would double 338 to 676.
    window.UpdateUltValue(Level::High);
    EXPECT_EQ(window.HeldValue(), "338") << "no score after the time is up";
    PressApply(window);
    // A direct second request after the tap; dealing again would take another 338 off.
    window.ProceedUltimateDamage();
    Rig->RunFor(1);
    EXPECT_DOUBLE_EQ(Hp(), before - 338) << "the damage is dealt once, past the defence";
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(Rig->Manager().IsPanelActive(PanelType::TopPlayerPanel));
    EXPECT_TRUE(Rig->Manager().IsPanelActive(PanelType::BattleCardsPanel));
}

TEST_F(UltimateWindowTest, ATargetOf225Point2IsHeldAs226AndWithoutAScoreTheUnroundedAttackIsDealt)
{
    Boot();
    auto& window = Open();
    // 150 x 1.5013333 = 225.2, which is rounded up; rounding to the nearest would give 225.
    window.UpdateUltValue(Level::Low);
    EXPECT_EQ(window.HeldValue(), "226");
    Rig.reset();

    Boot({.Attack = "150.5"});
    auto& plain = Open();
    EXPECT_EQ(plain.HeldValue(), "150.5");
    const double before = Hp();
    // No score is made, so the held value has not been rounded and the .5 must reach the monster.
    Rig->RunFor(6);
    PressApply(plain);
    Rig->RunFor(1);
    EXPECT_DOUBLE_EQ(Hp(), before - 150.5);
}

TEST_F(UltimateWindowTest, ABossHighScoreUsesTheFirstBossFactor)
{
    Boot({.Attack = "100", .Low = "[1,1]", .Mid = "[1,1]", .High = "[3,3]", .Boss = true});
    auto& window = Open();
    // The row lists the factors 0.5, 0.6 and 0.7; picking the second or third would give 180 or
    // 210.
    window.UpdateUltValue(Level::High);
    EXPECT_EQ(window.HeldValue(), "150") << "100 x 3 x 0.5";
}

TEST_F(UltimateWindowTest, WithoutAMonsterOrARowTheWindowStaysShutAndTheChargeStays)
{
    Boot();
    // Both refusals happen before the charge is touched, hence no signal and a progress of 1 at
    // the end.
    Table.Monster = nullptr;
    {
        Engine::LogCapture log;
        auto& window = Open();
        EXPECT_FALSE(window.IsShown());
        EXPECT_TRUE(log.Contains("[UltimateWindow] No monster on the table"));
    }
    Table.Monster = Monster;
    {
        Engine::LogCapture log;
        // The default tuning leaves the Archer out of the table.
        auto& window = Open(PlayerClassType::Archer);
        EXPECT_FALSE(window.IsShown());
        EXPECT_TRUE(log.Contains("No \"PlayerUltimates\" row for Archer"));
    }
    EXPECT_TRUE(Charges.empty());
    EXPECT_FLOAT_EQ(Manager.CurUltimateProgress(), 1.0f);
    EXPECT_FALSE(Rig->Manager().IsUiWindowShowed()) << "a refused opening blocks nothing after it";
}

TEST_F(UltimateWindowTest, OneClassTwiceReusesItsContentAndAnotherHidesIt)
{
    Boot();
    auto& window = Open(PlayerClassType::Base);
    auto* base = window.CurrentContent();
    ASSERT_NE(base, nullptr);
    // 6 runs past the duration of 5, so the apply button can close this round before the next
    // opening.
    Rig->RunFor(6);
    PressApply(window);
    Rig->RunFor(1);

    Open(PlayerClassType::Base);
    EXPECT_EQ(window.CurrentContent(), base);
    Rig->RunFor(6);
    PressApply(window);
    Rig->RunFor(1);

    Open(PlayerClassType::Knight);
    EXPECT_NE(window.CurrentContent(), base);
    EXPECT_FALSE(base->Object().ActiveSelf());
    EXPECT_EQ(window.GetParts().TipText->GetText(),
              Rig->Texts.GetText("player_class_type_knight_ultimate_tip"));
}

// The mini-games score with factors that name their level: low doubles, mid triples, high multiplies by five.
class MiniGamesTest : public UltimateWindowTest
{
protected:
    // Starting from 1 with prime factors, the held value tells which levels were scored: 6 is low
    // and mid, 15 is mid and high. The Archer gets a row here so that its game can open.
    void BootGames(int duration = 5)
    {
        Boot({.Attack = "1",
              .Low = "[2,2]",
              .Mid = "[3,3]",
              .High = "[5,5]",
              .Duration = duration,
              .Archer = true});
    }
    template <typename T> T& Content(UI::UltimateWindow& window)
    {
        auto* content = dynamic_cast<T*>(window.CurrentContent());
        EXPECT_NE(content, nullptr);
        return *content;
    }
};

// Low covers 0 to 0.3, mid 0.3 to 0.6 and high 0.5 to 0.9. The lower bound is part of a span; the
// flag decides about the upper one.
TEST(UltimateValueRanges, BoundsCountOverlapsTakeTheLowerLevelAndOutsideIsLow)
{
    using UI::UltimateLevelOf;
    const std::vector<UI::UltimateValueSpan> low{{0.0f, 0.3f}};
    const std::vector<UI::UltimateValueSpan> mid{{0.3f, 0.6f}};
    const std::vector<UI::UltimateValueSpan> high{{0.5f, 0.9f}};
    struct Case
    {
        float Value;
        bool UpperIncluded;
        Level Expected;
    };
    // At 0.3 low wins while the upper bound counts, otherwise mid begins there. 0.55 lies in mid
    // and high and goes to mid. 0.9 is high with the bound and falls outside without it, which
    // gives low, as does 0.95.
    for (const Case c :
         {Case{0.3f, true, Level::Low}, Case{0.3f, false, Level::Mid}, Case{0.55f, true, Level::Mid},
          Case{0.9f, true, Level::High}, Case{0.9f, false, Level::Low}, Case{0.95f, true, Level::Low},
          Case{0.0f, false, Level::Low}, Case{0.7f, false, Level::High}})
    {
        SCOPED_TRACE(testing::Message() << c.Value << " upper " << c.UpperIncluded);
        EXPECT_EQ(UltimateLevelOf(low, mid, high, c.Value, c.UpperIncluded), c.Expected);
    }
}

TEST_F(MiniGamesTest, ThePressScoresTheStoppedSliderAtOnceAndTimeUpInTheDelayShowsNoSlider)
{
    BootGames();
    auto& window = Open(PlayerClassType::Base);
    auto& game = Content<UI::UltimateContentClassBase>(window);
    auto& slider = *game.GetParts().SliderController;
    Rig->RunFor(0.6);
    ASSERT_TRUE(game.GetParts().Button->IsInteractable());
    // The animation is stopped before the value is set, or it would move the slider away from 0.5
    // again.
    slider.StopValueAnim();
    slider.GetParts().Slider->SetValueWithoutNotify(0.5f);
    Rig->Tap(game.GetParts().Button.Get());
    EXPECT_EQ(window.HeldValue(), "5") << "a high score, reported before the delay";
    EXPECT_FALSE(game.GetParts().Button->IsInteractable());
    // At 0.5 after the press the button is still locked, and at 0.5 + 1.2 = 1.7 the next round is
    // open.
    Rig->RunFor(0.5);
    EXPECT_FALSE(game.GetParts().Button->IsInteractable()) << "still in the delay";
    Rig->RunFor(1.2);
    ASSERT_TRUE(game.GetParts().Button->IsInteractable());

    slider.StopValueAnim();
    // 0.05 lies in the low range: 5 x 2 = 10.
    slider.GetParts().Slider->SetValueWithoutNotify(0.05f);
    Rig->Tap(game.GetParts().Button.Get());
    EXPECT_EQ(window.HeldValue(), "10");
    Rig->RunFor(4);
    ASSERT_TRUE(window.IsTimeUp());
    EXPECT_FALSE(game.GetParts().Button->IsInteractable());
    EXPECT_FLOAT_EQ(slider.GetParts().SliderTransform->Transform().LocalScale().X, 0.0f)
        << "no slider after time-up";
}

TEST_F(MiniGamesTest, ASwipeWaveScoresByHowManyPairsWereSwiped)
{
    BootGames(20);
    auto& window = Open(PlayerClassType::Knight);
    auto& game = Content<UI::UltimateContentClassKnight>(window);
    // Presses the left point and enters the right one, which completes the pair. With release set,
    // the pointer is lifted in between and the entry must not count.
    auto swipe = [&](bool release)
    {
        auto* pair = game.ActivePair();
        ASSERT_NE(pair, nullptr);
        game.OnPointerDown(*pair->GetParts().PointLeft);
        if (release)
            game.OnPointerUp();
        game.OnPointerEnter(*pair->GetParts().PointRight, *pair);
    };
    auto expire = [&]
    {
        auto* pair = game.ActivePair();
        // The pair object may be used again for the next style, so the wait also ends when its
        // level changes or it is hidden.
        const Level level = pair->Range();
        Rig->RunFor(0.1);
        while (game.ActivePair() == pair && pair->Range() == level && !pair->IsHidden())
            Rig->Frames(1);
    };

    // Only the third, high-styled pair swiped: one pair, a low score.
    Rig->RunFor(0.3);
    EXPECT_EQ(game.ActivePair()->Range(), Level::Low);
    expire();
    EXPECT_EQ(game.ActivePair()->Range(), Level::Mid) << "both points expiring advance the wave once";
    expire();
    EXPECT_EQ(game.ActivePair()->Range(), Level::High);
    // One swipe in the wave scores low whatever the pair's style: 1 x 2 = 2, where scoring by
    // style would give 5.
    swipe(false);
    EXPECT_EQ(window.HeldValue(), "2");
    EXPECT_EQ(game.ActivePair()->Range(), Level::Low) << "the next wave begins at once";

    // A release before the partner counts nothing; a wave without a swipe scores nothing.
    swipe(true);
    EXPECT_EQ(game.CompletedPointsCount(), 0);
    // Three expiries carry the wave through its low, mid and high pairs with nothing swiped.
    expire();
    expire();
    expire();
    EXPECT_EQ(window.HeldValue(), "2");
    EXPECT_EQ(game.ActivePair()->Range(), Level::Low);

    // Two swipes when the time runs out: mid.
    swipe(false);
    swipe(false);
    EXPECT_EQ(game.CompletedPointsCount(), 2);
    // Ending scores the unfinished wave by its two swipes: 2 x 3 = 6.
    game.EndUltimate();
    EXPECT_EQ(window.HeldValue(), "6");
}

TEST_F(MiniGamesTest, FiguresRunLowMidHighAndEachVariantOnceBeforeAnyRepeats)
{
    BootGames(60);
    auto& window = Open(PlayerClassType::Wizard);
    auto& game = Content<UI::UltimateContentClassWizard>(window);
    std::vector<Level> levels;
    std::vector<float> lowFigures;
    for (int figure = 0; figure < 10; ++figure)
    {
        levels.push_back(game.CurrentLevel());
        // A variant is known by the rotation of its first segment. Of ten figures, numbers 0, 3, 6
        // and 9 are low, hence four entries.
        if (game.CurrentLevel() == Level::Low)
            lowFigures.push_back(game.CurrentFigure().front().PointRotation);
        // The count is taken before tracing, since finishing the last segment may move the game
        // on.
        const size_t segments = game.CurrentFigure().size();
        for (size_t i = 0; i < segments; ++i)
        {
            // Gives the next segment time to appear; back() is then the newest one, and a value of
            // 1 traces it to the end.
            Rig->RunFor(0.4);
            game.ActiveContainers().back()->GetParts().SliderMain->SetValue(1.0f);
        }
        // Lets the finished figure fade and the next one begin.
        Rig->RunFor(1.0);
    }
    EXPECT_EQ(levels, (std::vector<Level>{Level::Low, Level::Mid, Level::High, Level::Low, Level::Mid,
                                          Level::High, Level::Low, Level::Mid, Level::High, Level::Low}));
    ASSERT_EQ(lowFigures.size(), 4u);
    EXPECT_EQ(std::set<float>(lowFigures.begin(), lowFigures.begin() + 3).size(), 3u)
        << "the three low variants each once before any repeats";
}

TEST_F(MiniGamesTest, AnEarlyReleaseResetsTheSegmentAndTimeUpScoresOnlyAnUnfinishedFigure)
{
    BootGames(60);
    auto& window = Open(PlayerClassType::Wizard);
    auto& game = Content<UI::UltimateContentClassWizard>(window);
    Rig->RunFor(0.4);
    auto& segment = *game.ActiveContainers().back();
    segment.GetParts().SliderMain->SetValue(0.6f);
    Engine::PointerEventData up;
    segment.GetParts().SliderMain->Object().GetComponent<UI::UltimatePointerUpRelay>()->OnPointerUp(up);
    EXPECT_FLOAT_EQ(segment.GetParts().SliderMain->Value(), 0.0f);
    EXPECT_FALSE(segment.IsTraced());

    // Time-up before any segment of the figure: nothing.
    game.EndUltimate();
    EXPECT_EQ(window.HeldValue(), "1");

    // The low figure traced and still fading: its own score only.
    game.StartUltimate(window);
    Rig->RunFor(0.4);
    game.ActiveContainers().back()->GetParts().SliderMain->SetValue(1.0f);
    EXPECT_EQ(window.HeldValue(), "2");
    ASSERT_TRUE(game.IsWaitingHide());
    game.EndUltimate();
    EXPECT_EQ(window.HeldValue(), "2") << "a finished figure still fading scores nothing more";

    // One of the mid figure's two segments traced: one low score.
    game.StartUltimate(window);
    Rig->RunFor(0.4);
    game.ActiveContainers().back()->GetParts().SliderMain->SetValue(1.0f);
    Rig->RunFor(1.0);
    ASSERT_EQ(game.CurrentLevel(), Level::Mid);
    Rig->RunFor(0.4);
    game.ActiveContainers().back()->GetParts().SliderMain->SetValue(1.0f);
    EXPECT_EQ(game.CurPointIndex(), 1);
    const std::string before = window.HeldValue();
    // One traced segment of two gives a low score, not the mid of the figure: from 4 the value
    // goes to 8, not 12.
    game.EndUltimate();
    EXPECT_EQ(window.HeldValue(), std::to_string(std::stoi(before) * 2));
}

TEST_F(MiniGamesTest, TheCrosshairExcludesTheUpperBoundAndTakesPressesAsFastAsItPopsUp)
{
    BootGames();
    auto& window = Open(PlayerClassType::Archer);
    ASSERT_TRUE(window.IsShown()) << "the Archer game is reachable through its record";
    auto& game = Content<UI::UltimateContentClassArcher>(window);
    auto& crosshair = *game.GetParts().ArcherCrosshair;
    int presses = 0;
    for (float value : {0.56f, 0.5f})
    {
        Rig->RunFor(0.2);
        // Waits for the button to come back rather than for a fixed time, so the loop follows the
        // crosshair as it pops up.
        while (!game.GetParts().Button->IsInteractable())
            Rig->Frames(1);
        crosshair.StopValueAnimation();
        // The bars all get the same value, so it does not matter which of them the score is read
        // from.
        for (const auto& bar : crosshair.GetParts().Arrows)
            bar->SetValueWithoutNotify(value);
        Rig->Tap(game.GetParts().Button.Get());
        ++presses;
    }
    EXPECT_EQ(presses, 2);
    // 1 x 3 x 5 = 15; were 0.56 still high, it would be 25.
    EXPECT_EQ(window.HeldValue(), "15") << "0.56 ends the high range, so mid; then high";
}

TEST_F(MiniGamesTest, DrawsEachMiniGameInPlayAndTheApplyButtonInEnglishAndFrench)
{
    for (const char* language : {"en_US", "fr_FR"})
    {
        Rig.reset();
        // The long duration leaves room for staging a picture in play before time runs out.
        Boot({.Attack = "150", .Duration = 30, .Archer = true, .Language = language, .Picture = true});
        for (PlayerClassType type : {PlayerClassType::Base, PlayerClassType::Knight, PlayerClassType::Wizard,
                                     PlayerClassType::Archer})
        {
            auto& window = Open(type);
            Rig->RunFor(0.9);
            if (auto* wizard = dynamic_cast<UI::UltimateContentClassWizard*>(window.CurrentContent()))
            {
                // The first figure is finished and the next one left half traced, so the picture
                // shows a segment in progress.
                wizard->ActiveContainers().back()->GetParts().SliderMain->SetValue(1.0f);
                Rig->RunFor(1.0);
                wizard->ActiveContainers().back()->GetParts().SliderMain->SetValue(0.55f);
            }
            window.UpdateUltValue(Level::Mid);
            Rig->RunFor(0.6);
            const std::string name = "UltimateWindow_" + GlobalEnums::ToString(type) + "_" + language;
            EXPECT_TRUE(Rig->Picture(name));
            if (type == PlayerClassType::Base)
            {
                // Runs past the duration of 30, which brings up the apply button.
                Rig->RunFor(30);
                EXPECT_TRUE(Rig->Picture(std::string("UltimateWindow_Apply_") + language));
            }
            else
                Rig->RunFor(30);
            // Applying closes the window, so the next class starts from a fresh opening.
            PressApply(window);
            Rig->RunFor(1);
        }
    }
}

} // namespace
