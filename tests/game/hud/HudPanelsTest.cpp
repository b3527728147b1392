/*
 * Tests the battle HUD panels for next-move gains, debuffs and the ultimate charge, with a real
 * window manager and small fakes for the game services behind it. The fixture feeds in a few
 * texts, declares the signals, binds the fakes and wires the manager; Boot then registers the
 * panels and preloads two of them, while the debuff panel is made on demand through its provider.
 * Tests fire battle signals on the bus, run time so that counts and fades can finish, and check
 * the panels and what the fakes recorded. Boot has to come before any panel is fetched from the
 * manager.
 */
#include "game/ui/UiTestSupport.h"

#include "engine/render/SdlRenderer.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Canvas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/DebuffPanel.h"
#include "game/hud/DebuffPanelItem.h"
#include "game/hud/DebuffPanelProvider.h"
#include "game/hud/HudCatalogue.h"
#include "game/hud/INextMoveGains.h"
#include "game/hud/IUltimateStarter.h"
#include "game/hud/NextMovePanel.h"
#include "game/hud/UltimatePanel.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
using Cindervault::GlobalEnums::DebuffType;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::Storages::Datas::CardDebuffData;

// Reports no debuffs for the hero. The debuff tests hand their rows straight to the panel instead,
// so this only has to satisfy the binding.
struct NoDebuffs : Cindervault::GameLogic::Player::IPlayerDebuffManager
{
    bool HasDebuff(Cindervault::GlobalEnums::DebuffType) const override { return false; }
    std::string GetDebuffValue(Cindervault::GlobalEnums::DebuffType) const override { return "0"; }
};

// Keeps the gains in the order they arrive. Amounts stay text, so a value such as "1.5K" is
// compared exactly as the panel passed it on.
class RecordingGains : public UI::INextMoveGains
{
public:
    void ApplyGain(PlayerAttributeType type, const std::string& amount) override
    {
        Applied.emplace_back(type, amount);
    }
    std::vector<std::pair<PlayerAttributeType, std::string>> Applied;
};

// Stands in for the battle side of the ultimate. StartUltimate checks nothing and changes no
// charge, so an entry in Starts shows that the panel itself decided to start, and the bar empties
// only when a test fires a progress of zero.
class FakeUltimate : public UI::IUltimateStarter
{
public:
    bool CanStartUltimate() const override { return CanStart; }
    bool IsMonsterInBattle() const override { return InBattle; }
    // Stores the force flag itself, so a test can check both how often and in which way the
    // ultimate was started.
    void StartUltimate(bool isForce) override { Starts.push_back(isForce); }
    bool CanStart = false;
    bool InBattle = true;
    std::vector<bool> Starts;
};

// Builds one localization row as JSON by joining strings. Nothing is escaped, so the key and the
// English text must not contain quotes or backslashes.
std::string Row(const std::string& key, const std::string& en)
{
    return R"({"key":")" + key + R"(","en_US":")" + en +
           R"(","uk_UA":"","fr_FR":"","es_ES":"","de_DE":"","it_IT":"","ja_JP":"","ko_KR":""})";
}

// The shipped HUD templates behind a real window manager that preloads them, as the battle scene does.
class HudPanelsTest : public UiTests::UiFixture
{
protected:
    HudPanelsTest()
    {
        // Set before Configure, so that the texts come from these rows and not from the shipped
        // tables. Any other path gets an empty JSON array.
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path) -> std::string
            {
                if (path.ends_with("/Localization"))
                    return "[" + Row("player_attribute_type_mana_short", "MP") + "," +
                           Row("player_attribute_type_energy_short", "EP") + "," +
                           Row("debuff_turns_left", "{0} turns") + "]";
                return "[]";
            });
        Texts.Configure();
        // The signals that the tests fire are all declared here, before the manager is injected
        // and any panel exists.
        Bus.DeclareSignal<Events::WindowShowSignal>();
        Bus.DeclareSignal<Events::WindowHideSignal>();
        Bus.DeclareSignal<Events::PanelShowSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::PanelHideSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::NextMoveAttributeChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::MonsterTurnEndedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::MonsterDeathSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::MonsterAppearSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::DebuffChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::DebuffExpiredSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::UltimateProgressUpdateSignal>().OptionalSubscriber();
        Container.BindInstance(Texts);
        // These are bound as the fixture's own members behind their interfaces, so a test can
        // change Ultimate or read Gains while the panels are using them.
        Container.BindInstance<UI::INextMoveGains>(Gains);
        Container.BindInstance<UI::IUltimateStarter>(Ultimate);
        Container.BindInstance(Icons);
        Container.BindInstance<Cindervault::GameLogic::Player::IPlayerDebuffManager>(Debuffs);

        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        Canvas = &root.AddComponent<Engine::Canvas>();
        Engine::GameObject& layer = root.CreateChild("UIManager");
        layer.Transform().Stretch();
        Manager = &layer.AddComponent<UI::UIManager>();
        Manager->SetBlocker(&UI::UiTemplates::BuildBlocker(layer));
        // The manager is bound before its own injection, so whatever is resolved from the
        // container afterwards can ask for it.
        Container.BindInstance(*Manager);
        Manager->Inject(Container);
    }
    // The text source is static and would otherwise outlive the fixture and serve these three rows
    // to later tests.
    ~HudPanelsTest() override
    {
        Texts.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    // Register fills in the settings, so it runs before they are given to the manager, and
    // Initialize comes last because it does the preloading.
    void Boot()
    {
        auto settings = UI::UiSceneSettings::Defaults();
        settings.PanelsToPreload = {PanelType::NextMovePanel, PanelType::UltimatePanel};
        UI::HudCatalogue::Register(Catalog, settings);
        Manager->Configure(settings);
        // Start only launches the work and returns a flag. The half second drives it, and the flag
        // then shows that it has finished.
        auto done = Start(Manager->Initialize());
        RunFor(0.5);
        ASSERT_TRUE(*done);
    }

    // A missing text counts as hidden, and so does one whose parent is switched off.
    static bool Visible(Engine::Text* text) { return text && text->Object().ActiveInHierarchy(); }

    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Libraries::IconsLibrary Icons{Catalog, Cindervault::Libraries::LibrariesData()};
    NoDebuffs Debuffs;
    RecordingGains Gains;
    FakeUltimate Ultimate;
    Engine::Canvas* Canvas = nullptr;
    UI::UIManager* Manager = nullptr;
};

// Gains are fired one by one, and Applied is what must reach the hero afterwards. ByDeath selects
// the monster's death rather than the end of its turn as the moment of handing over.
struct GainCase
{
    const char* Name;
    std::vector<std::pair<PlayerAttributeType, std::string>> Gains;
    bool ByDeath;
    std::vector<std::pair<PlayerAttributeType, std::string>> Applied;
    const char* ManaText; // nullptr: label hidden
    // A nullptr here means a hidden label too.
    const char* EnergyText;
};

TEST_F(HudPanelsTest, NextMoveGainsAddUpShowAndReachTheHeroAfterTheMonster)
{
    // Gains of one kind add up, so 10 and 15 give a single "25". A lone "1.5K" keeps its suffix,
    // and health is neither shown nor applied.
    const std::vector<GainCase> cases = {
        {"two mana cards",
         {{PlayerAttributeType::Mana, "10"}, {PlayerAttributeType::Mana, "15"}},
         false,
         {{PlayerAttributeType::Mana, "25"}},
         "+25 MP",
         nullptr},
        {"energy alone",
         {{PlayerAttributeType::Energy, "1.5K"}},
         false,
         {{PlayerAttributeType::Energy, "1.5K"}},
         nullptr,
         "+1.5K EP"},
        {"health is not gathered", {{PlayerAttributeType::Health, "40"}}, false, {}, nullptr, nullptr},
        {"monster dies first",
         {{PlayerAttributeType::Mana, "7"}, {PlayerAttributeType::Energy, "3"}},
         true,
         {{PlayerAttributeType::Mana, "7"}, {PlayerAttributeType::Energy, "3"}},
         "+7 MP",
         "+3 EP"},
    };
    Boot();
    auto* panel = Manager->GetPanel<UI::NextMovePanel>();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // All cases use the same panel. Each one ends with a hand-over that empties the totals, so
        // the next starts from nothing and only the recorder has to be cleared.
        Gains.Applied.clear();
        for (const auto& [type, value] : c.Gains)
        {
            Bus.Fire(Events::NextMoveAttributeChangedSignal(type, value));
            RunFor(0.25);
        }
        // Together with the quarter second above, this gives the last gain a full second, enough
        // for the label to count up to its final number.
        RunFor(0.75);
        // This holds for the health case too: the panel comes up even though both labels stay
        // hidden.
        EXPECT_TRUE(panel->IsShown());
        EXPECT_EQ(Visible(panel->ManaText()), c.ManaText != nullptr);
        EXPECT_EQ(Visible(panel->EnergyText()), c.EnergyText != nullptr);
        if (c.ManaText)
        {
            EXPECT_EQ(panel->ManaText()->GetText(), c.ManaText);
        }
        if (c.EnergyText)
        {
            EXPECT_EQ(panel->EnergyText()->GetText(), c.EnergyText);
        }
        EXPECT_TRUE(Gains.Applied.empty()) << "nothing reaches the hero during the player's turn";

        if (c.ByDeath)
            Bus.Fire(Events::MonsterDeathSignal(nullptr));
        else
            Bus.Fire(Events::MonsterTurnEndedSignal());
        RunFor(1);
        // Either signal has to hand over the same totals, one entry per attribute.
        EXPECT_EQ(Gains.Applied, c.Applied);
        EXPECT_TRUE(panel->Totals().empty());
        EXPECT_FALSE(panel->IsShowed());
        EXPECT_FALSE(panel->IsShown());
    }
    Gains.Applied.clear();
    // The totals were emptied by the last case, so another end of turn has nothing to hand over.
    Bus.Fire(Events::MonsterTurnEndedSignal());
    EXPECT_TRUE(Gains.Applied.empty()) << "a second hand-over adds nothing";
}

TEST_F(HudPanelsTest, NextMoveCountRestartsFromZeroOnEachGain)
{
    Boot();
    auto* panel = Manager->GetPanel<UI::NextMovePanel>();
    Bus.Fire(Events::NextMoveAttributeChangedSignal(PlayerAttributeType::Mana, "10"));
    RunFor(1);
    EXPECT_EQ(panel->ManaText()->GetText(), "+10 MP");
    Bus.Fire(Events::NextMoveAttributeChangedSignal(PlayerAttributeType::Mana, "15"));
    // Two frames are enough for the count to have started but not to have ended, so the label must
    // show neither the old 10 nor the new total of 25.
    Frames(2);
    const std::string early = panel->ManaText()->GetText();
    EXPECT_NE(early, "+10 MP");
    EXPECT_NE(early, "+25 MP");
    RunFor(1);
    EXPECT_EQ(panel->ManaText()->GetText(), "+25 MP");
}

TEST_F(HudPanelsTest, DebuffRowsFollowTheirDebuffAndTheLastExpiryHidesThePanel)
{
    Boot();
    UI::DebuffPanelProvider provider(*Manager);
    auto* first = provider.GetOrCreateDebuffPanel();
    ASSERT_NE(first, nullptr);
    // The third value is the number of turns left: 3 appears as "3 turns" through the localized
    // pattern.
    first->AddDebuff(CardDebuffData(DebuffType::Bleeding, "5", 3, 1, 1));
    // The second call must find the panel that is already there. A new one would split the debuffs
    // over two lists.
    auto* second = provider.GetOrCreateDebuffPanel();
    ASSERT_EQ(second, first);
    second->AddDebuff(CardDebuffData(DebuffType::Dizziness, "2", 2, 1, 1));
    RunFor(0.5);

    auto* panel = Manager->GetPanel<UI::DebuffPanel>();
    ASSERT_TRUE(panel->IsShowed());
    auto rows = panel->ActiveItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Debuff()->debuff_type, DebuffType::Bleeding);
    EXPECT_EQ(rows[1]->Debuff()->debuff_type, DebuffType::Dizziness) << "the newest debuff is at the bottom";
    EXPECT_EQ(rows[0]->TimerText()->GetText(), "3 turns");
    EXPECT_FALSE(panel->ScrollShower()->ActiveSelf());

    // Only the row of the named debuff changes, from 3 to 1, while the other stays at 2. No time
    // is run, so the text has to be updated while the signal is handled.
    Bus.Fire(Events::DebuffChangedSignal(DebuffType::Bleeding, 1));
    EXPECT_EQ(rows[0]->TimerText()->GetText(), "1 turns");
    EXPECT_EQ(rows[1]->TimerText()->GetText(), "2 turns");

    Bus.Fire(Events::DebuffExpiredSignal(DebuffType::Dizziness));
    RunFor(0.5);
    // The list is fetched again because the rows taken earlier include the one that has just
    // expired.
    ASSERT_EQ(panel->ActiveItems().size(), 1u);
    EXPECT_TRUE(panel->IsShowed());

    Bus.Fire(Events::DebuffExpiredSignal(DebuffType::Bleeding));
    RunFor(0.1);
    EXPECT_TRUE(panel->IsShowed()) << "the row fades before the panel goes";
    RunFor(1);
    EXPECT_TRUE(panel->ActiveItems().empty());
    EXPECT_FALSE(panel->IsShowed());
}

TEST_F(HudPanelsTest, DebuffPanelShownAgainStartsEmptyAndMarksAnOverlongList)
{
    Boot();
    UI::DebuffPanelProvider provider(*Manager);
    auto* panel = static_cast<UI::DebuffPanel*>(provider.GetOrCreateDebuffPanel());
    ASSERT_NE(panel, nullptr);
    panel->AddDebuff(CardDebuffData(DebuffType::Bleeding, "5", 3, 1, 1));
    RunFor(0.5);
    // Hides the panel while its bleeding row is still active, so there is something left over for
    // the next use to clear.
    auto hide = Start(Manager->HidePanel(PanelType::DebuffPanel));
    RunFor(1);
    ASSERT_TRUE(*hide);
    ASSERT_FALSE(panel->IsShowed());

    // The two types repeat to make five entries. The scroll mark must stay off for the first four
    // and come on with the fifth, at i = 4.
    const DebuffType types[] = {DebuffType::Dizziness, DebuffType::Bleeding, DebuffType::Dizziness,
                                DebuffType::Bleeding, DebuffType::Dizziness};
    for (size_t i = 0; i < std::size(types); ++i)
    {
        panel->AddDebuff(CardDebuffData(types[i], "1", 2, 1, 1));
        // The first debuff is added while the panel is still hidden and Show follows, so the old
        // row must already be gone at the add. The other four are added after Show has been
        // called.
        if (i == 0)
        {
            EXPECT_EQ(panel->ActiveItems().size(), 1u) << "the old row is gone";
            Engine::Forget(panel->Show(nullptr));
        }
        EXPECT_EQ(panel->ScrollShower()->ActiveSelf(), i >= 4) << "rows " << i + 1;
    }
}

TEST_F(HudPanelsTest, UltimateBarFillsUntilFullAndEmptiesOnlyWhenStarted)
{
    Boot();
    auto* panel = Manager->GetPanel<UI::UltimatePanel>();
    ASSERT_NE(panel, nullptr);
    // The panel is preloaded but must stay out of sight until there is a charge.
    EXPECT_FALSE(panel->IsShown());

    // Each pair is the progress sent and the progress expected. The last one sends 0.5 after a
    // full bar, which must stay at 1.
    const std::vector<std::pair<float, float>> charges = {
        {0.4f, 0.4f}, {0.8f, 0.8f}, {1.f, 1.f}, {0.5f, 1.f}};
    for (const auto& [signal, shown] : charges)
    {
        Bus.Fire(Events::UltimateProgressUpdateSignal(signal));
        RunFor(1);
        EXPECT_TRUE(panel->IsShown());
        EXPECT_FLOAT_EQ(panel->LastProgress(), shown) << "after " << signal;
    }
    // The glow is found as the panel's first child, so this depends on the order of the children
    // in the template.
    auto* glow = panel->Object().Children()[0].get();
    EXPECT_TRUE(glow->ActiveSelf());

    auto* button = panel->Object().GetComponentInChildren<Engine::Button>();
    ASSERT_NE(button, nullptr);
    // A refused press must neither start the ultimate nor cost any charge.
    Ultimate.CanStart = false; // full, but no monster on the table
    button->Press();
    EXPECT_TRUE(Ultimate.Starts.empty());
    EXPECT_FLOAT_EQ(panel->LastProgress(), 1.f);

    Ultimate.CanStart = true;
    button->Press();
    // The recorded false means that the press asked for a start that is not forced.
    EXPECT_EQ(Ultimate.Starts, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(panel->LastProgress(), 1.f) << "full until the ultimate window opens and spends it";
    EXPECT_TRUE(glow->ActiveSelf());

    // Zero is the value that empties a full bar, unlike the 0.5 that was ignored above.
    Bus.Fire(Events::UltimateProgressUpdateSignal(0.f));
    RunFor(1);
    EXPECT_FLOAT_EQ(panel->LastProgress(), 0.f);
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(HudPanelsTest, UltimatePanelLeavesAndReturnsWithTheMonsterWhileCharged)
{
    Boot();
    auto* panel = Manager->GetPanel<UI::UltimatePanel>();
    Bus.Fire(Events::MonsterAppearSignal());
    RunFor(0.5);
    EXPECT_FALSE(panel->IsShown()) << "no charge, no bar";

    Bus.Fire(Events::UltimateProgressUpdateSignal(0.3f));
    RunFor(0.5);
    // InBattle stays true throughout this test, so it is the death signal alone that takes the bar
    // away.
    Bus.Fire(Events::MonsterDeathSignal(nullptr));
    RunFor(0.5);
    EXPECT_FALSE(panel->IsShow());
    // No new charge is sent, so the 0.3 that returns must have been kept while the bar was hidden.
    Bus.Fire(Events::MonsterAppearSignal());
    RunFor(0.5);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FLOAT_EQ(panel->LastProgress(), 0.3f);

    Bus.Fire(Events::UltimateProgressUpdateSignal(0));
    RunFor(0.5);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FLOAT_EQ(panel->LastProgress(), 0.f);
}

// The killing blow charges after the monster's death: the bar takes the charge but stays away until the next
// monster comes (it stood beside the way on before).
TEST_F(HudPanelsTest, AChargeAfterTheMonsterDiedWaitsForTheNextMonster)
{
    Boot();
    auto* panel = Manager->GetPanel<UI::UltimatePanel>();
    ASSERT_NE(panel, nullptr);
    Bus.Fire(Events::MonsterAppearSignal());
    Bus.Fire(Events::MonsterDeathSignal(nullptr));
    // Set before the charge is sent, so a panel that asks whether a monster is there gets the
    // answer that fits the signals.
    Ultimate.InBattle = false;
    Bus.Fire(Events::UltimateProgressUpdateSignal(0.2f));
    RunFor(1);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FLOAT_EQ(panel->LastProgress(), 0.2f);

    // Turned back before the signal, so that the signal and the question agree again when the next
    // monster appears.
    Ultimate.InBattle = true;
    Bus.Fire(Events::MonsterAppearSignal());
    RunFor(1);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FLOAT_EQ(panel->LastProgress(), 0.2f);
}

TEST_F(HudPanelsTest, EachCatalogueRowBuildsAPanelOfItsType)
{
    Engine::GameObject& parent = Scene.CreateObject("Built");
    for (const auto& row : UI::HudCatalogue::Rows())
    {
        // The row's Build returns a builder, which is then called with the parent. No window
        // manager takes part, so each template is tested on its own.
        Engine::GameObject& built = row.Build(&Catalog, UI::HudSettings{})(parent);
        const auto* panel = built.GetComponent<UI::UIPanel>();
        ASSERT_NE(panel, nullptr) << Cindervault::GlobalEnums::ToString(row.Type);
        // Finds a row whose type does not match the panel that its builder makes.
        EXPECT_EQ(panel->PanelType, row.Type);
    }
}

// Writes the three panels over a battle-sized canvas when CV_WINDOW_PNG_DIR names a folder.
TEST_F(HudPanelsTest, RendersThePanelsForALook)
{
    const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
    if (!dir)
        GTEST_SKIP() << "set CV_WINDOW_PNG_DIR to look at the panels";
    // Real fonts and pictures are loaded before Boot, because Boot builds the preloaded panels.
    Engine::FontSystem realFonts;
    Engine::Text::SetDefaultFontProvider(&realFonts);
    Catalog.LoadFolder(TestSupport::SourceDir() / "assets");
    Boot();
    // The same size as the offscreen renderer below, so the layout fills the picture exactly.
    Canvas->SetScreenSize({1080, 1920});
    Bus.Fire(Events::NextMoveAttributeChangedSignal(PlayerAttributeType::Mana, "25"));
    Bus.Fire(Events::NextMoveAttributeChangedSignal(PlayerAttributeType::Energy, "3"));
    UI::DebuffPanelProvider provider(*Manager);
    auto* debuffs = provider.GetOrCreateDebuffPanel();
    ASSERT_NE(debuffs, nullptr);
    debuffs->AddDebuff(CardDebuffData(DebuffType::Bleeding, "5", 3, 1, 1));
    debuffs->AddDebuff(CardDebuffData(DebuffType::Dizziness, "2", 2, 1, 1));
    Bus.Fire(Events::UltimateProgressUpdateSignal(0.65f));
    RunFor(1.5);

    Engine::DrawList list;
    // The layout is brought up to date before the draw list is gathered from it, otherwise
    // elements could be drawn at old positions.
    Canvas->UpdateLayout();
    Canvas->BuildDrawList(list);
    auto renderer = Engine::SdlRenderer::CreateOffscreen({1080, 1920});
    ASSERT_NE(renderer, nullptr);
    renderer->Render(list, {0.08f, 0.06f, 0.07f, 1});
    EXPECT_TRUE(renderer->SavePng(std::filesystem::path(dir) / "hud_panels.png"));
}

} // namespace
