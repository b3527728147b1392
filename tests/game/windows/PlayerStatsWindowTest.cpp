/*
 * Checks the stats window against a small stat table and a save with three stats, pressing the
 * buttons of its rows and reading back labels, saved points and signals. The fixture owns one rig
 * for the whole test and records the stat and maximum-attribute signals in lists. Rows are built
 * from the save and then kept, so a test that edits the save behind an open window has to make the
 * window build them again. The picture test uses the shipped tables and a rig of its own.
 */
#include "support/WindowRig.h"

#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/PlayerStatItem.h"
#include "game/windows/PlayerStatsWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::PlayerStatType;

// Health has three levels (flat), Dexterity two (percentage), Stealth only its first.
const char* StatTable = R"([
 {"stat_type": 1, "stat_level": 0, "points_required": 0, "stat_value": "10", "is_percent_value": false},
 {"stat_type": 1, "stat_level": 1, "points_required": 3, "stat_value": "25", "is_percent_value": false},
 {"stat_type": 1, "stat_level": 2, "points_required": 5, "stat_value": "45", "is_percent_value": false},
 {"stat_type": 2, "stat_level": 0, "points_required": 0, "stat_value": "2",  "is_percent_value": true},
 {"stat_type": 2, "stat_level": 1, "points_required": 1, "stat_value": "5",  "is_percent_value": true},
 {"stat_type": 6, "stat_level": 0, "points_required": 0, "stat_value": "1",  "is_percent_value": true}
])";

// Saved levels count from 0 and the window shows them one higher, so a saved 0 reads "Lv 1".
WindowRig::Options StatsRig()
{
    WindowRig::Options options;
    // The second text of a row is the French one, which the language test switches to; rows with a
    // single text are read in English here.
    options.Tables = {
        {"Localization", TextTable({TextRow("label_level_short", "Lv", "Niv"),
                                    TextRow("label_not_enough_level_points", "Not enough level points."),
                                    TextRow("player_stat_type_health", "Vitality", "Vitalite"),
                                    TextRow("player_stat_type_health_info", "Raises your maximum health."),
                                    TextRow("player_stat_type_dexterity", "Dexterity", "Dexterite"),
                                    TextRow("player_stat_type_stealth", "Stealth", "Furtivite")})},
        {"PlayerStats", StatTable}};
    auto save = Save::ProfileSaveData::CreateNew("en_US");
    // Exactly the price of Health's first upgrade.
    save.LevelPoints = 3;
    // The order matters: the rows follow it, and the tests take the front row to be Health.
    // Dexterity starts on its last level, so it has no next value.
    save.StatsSaveDatas =
        std::vector<Save::PlayerStatSaveData>{Save::PlayerStatSaveData(PlayerStatType::Health, 0),
                                              Save::PlayerStatSaveData(PlayerStatType::Dexterity, 1),
                                              Save::PlayerStatSaveData(PlayerStatType::Stealth, 0)};
    options.Profile = std::move(save);
    return options;
}

// The stats window as the game builds it, behind the real window manager and the real stats service.
class PlayerStatsWindowTest : public ::testing::Test
{
protected:
    UI::PlayerStatsWindow& Open()
    {
        return Rig.Show<UI::PlayerStatsWindow>(WindowType::PlayerStatsWindow, nullptr, true);
    }

    // A missing label gives a marker text, so the comparison fails with a readable message instead
    // of the test crashing on a null reference.
    static std::string Label(const Engine::Ref<Engine::Text>& text)
    {
        return text ? text->GetText() : "<none>";
    }
    // A missing label counts as hidden.
    static bool Shown(const Engine::Ref<Engine::Text>& text) { return text && text->Object().ActiveSelf(); }

    Save::ProfileSaveData& SaveData() { return Rig.Save(); }
    // Returns -1 for a stat that is not in the save, which cannot be mistaken for a level. The
    // list is optional and is read without a check, relying on StatsRig having filled it.
    int SavedLevel(PlayerStatType type)
    {
        for (const auto& stat : *SaveData().StatsSaveDatas)
            if (stat.StatType == type)
                return stat.Level;
        return -1;
    }

    // The member order matters. The subscriptions below need the rig's bus when they are made, and
    // as members are destroyed in reverse order, they end before the lists they write to and
    // before the bus itself.
    WindowRig Rig{StatsRig()};
    std::vector<PlayerStatType> ChangedStats;
    std::vector<PlayerAttributeType> MaxChanged;
    Engine::ScopedSubscription StatChanges = Rig.Bus.SubscribeScoped<Events::PlayerStatChangedSignal>(
        [this](const Events::PlayerStatChangedSignal& signal)
        { ChangedStats.push_back(signal.ChangedStat); });
    Engine::ScopedSubscription MaxChanges = Rig.Bus.SubscribeScoped<Events::MaxAttributeChangedSignal>(
        [this](const Events::MaxAttributeChangedSignal& signal)
        { MaxChanged.push_back(signal.ChangedAttribute); });
};

TEST_F(PlayerStatsWindowTest, RowsShowEachSavedStatWithItsValuesAndCost)
{
    UI::PlayerStatsWindow& window = Open();
    EXPECT_EQ(Label(window.GetParts().LevelPointsText), "3");
    const auto rows = window.ActiveRows();
    // An assert, because the loop below indexes the rows by the case number.
    ASSERT_EQ(rows.size(), 3u);

    struct Case
    {
        PlayerStatType Type;
        const char* Name;
        const char* Level;
        const char* Current;
        bool HasNext;
        const char* Next;
        const char* Cost;
    };
    // A flat value reads with a plus sign, "+10", and a percentage with a percent sign, "5 %".
    // Stealth has a single table row, so it is at its maximum from the start.
    const Case cases[] = {
        {PlayerStatType::Health, "Vitality", "Lv 1", "+10", true, "+25", "3"},
        // Saved level 1 is the last Dexterity row: only its value and the max-level mark remain.
        {PlayerStatType::Dexterity, "Dexterity", "Lv 2", "5 %", false, "", ""},
        {PlayerStatType::Stealth, "Stealth", "Lv 1", "1 %", false, "", ""},
    };
    // Rows and cases are paired by position, so this also checks that the rows keep the order of
    // the save.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        const auto& view = rows[i]->GetParts();
        EXPECT_EQ(rows[i]->StatType(), c.Type);
        EXPECT_EQ(Label(view.StatName), c.Name);
        EXPECT_EQ(Label(view.StatLevelValue), c.Level);
        EXPECT_EQ(Label(view.StatCurValue), c.Current);
        // Everything about a next level comes and goes together: arrow, next value, price and its
        // label, and a button that can be pressed. The max-level mark is the exact opposite.
        EXPECT_EQ(view.Arrow->ActiveSelf(), c.HasNext);
        EXPECT_EQ(Shown(view.StatNextValue), c.HasNext);
        EXPECT_EQ(Shown(view.RequiredPoints), c.HasNext);
        EXPECT_EQ(Shown(view.RequiredPointsLabel), c.HasNext);
        EXPECT_EQ(Shown(view.MaxLevelLabel), !c.HasNext);
        EXPECT_EQ(view.UpgradeBtn->Interactable(), c.HasNext);
        // Without a next level these two labels are hidden, so their texts are not checked.
        if (c.HasNext)
        {
            EXPECT_EQ(Label(view.StatNextValue), c.Next);
            EXPECT_EQ(Label(view.RequiredPoints), c.Cost);
        }
    }
}

TEST_F(PlayerStatsWindowTest, UpgradePaysPointsOrRefusesWithAMessage)
{
    struct Case
    {
        int Points;
        bool Upgrades;
        int PointsAfter;
    };
    // The price is 3: having exactly 3 is enough and leaves 0, 4 leaves 1, and 2 is refused and
    // stays 2.
    for (const Case c : {Case{3, true, 0}, Case{4, true, 1}, Case{2, false, 2}})
    {
        SCOPED_TRACE(c.Points);
        SaveData().LevelPoints = c.Points;
        // The passes share one rig and the earlier ones raise Health, so it goes back to level 0
        // each time.
        SaveData().ChangeStatSave(PlayerStatType::Health, 0);
        UI::PlayerStatsWindow& window = Open();
        // The window keeps rows it has already built, so it has to forget them before UpdateStats
        // will read the edited save. The points label is refreshed by a call of its own.
        window.DiscardInitialization();
        window.UpdateStats();
        window.UpdateLevelPointsText();
        // Cleared after the refresh, so that what is recorded from here on comes from the button
        // press.
        ChangedStats.clear();
        MaxChanged.clear();
        Rig.Messages.Shown.clear();

        // Fetched anew in each pass, after the rows were refreshed.
        UI::PlayerStatItem* health = window.ActiveRows().front();
        health->GetParts().UpgradeBtn->Press();

        EXPECT_EQ(SaveData().LevelPoints, c.PointsAfter);
        EXPECT_EQ(Label(window.GetParts().LevelPointsText), std::to_string(c.PointsAfter));
        if (c.Upgrades)
        {
            EXPECT_TRUE(Rig.Messages.Shown.empty());
            EXPECT_EQ(SavedLevel(PlayerStatType::Health), 1);
            // The same row object shows the new level without the window being reopened, and its
            // price has moved on to the next table row, 5.
            EXPECT_EQ(Label(health->GetParts().StatLevelValue), "Lv 2");
            EXPECT_EQ(Label(health->GetParts().StatCurValue), "+25");
            EXPECT_EQ(Label(health->GetParts().RequiredPoints), "5");
            EXPECT_EQ(ChangedStats, std::vector{PlayerStatType::Health});
            // Buying Health also announces a changed maximum of the attribute with the same name.
            EXPECT_EQ(MaxChanged, std::vector{PlayerAttributeType::Health});
        }
        else
        {
            // A refusal shows one message and leaves the points, the level, the row and the
            // signals as they were.
            EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"Not enough level points."});
            EXPECT_EQ(SavedLevel(PlayerStatType::Health), 0);
            EXPECT_EQ(Label(health->GetParts().StatLevelValue), "Lv 1");
            EXPECT_TRUE(ChangedStats.empty());
        }
        // The hide is started here and needs rig time to finish, so the next pass opens a window
        // that is really closed.
        Rig.Start(Rig.Manager().HideWindow(WindowType::PlayerStatsWindow));
        Rig.RunFor(1);
    }
}

TEST_F(PlayerStatsWindowTest, RowsKeepTheirLevelsUntilALanguageChangeRebuildsThem)
{
    // Enough for both Health upgrades: 20 - 3 - 5 leaves 12.
    SaveData().LevelPoints = 20;
    UI::PlayerStatsWindow& window = Open();
    UI::PlayerStatItem* health = window.ActiveRows().front();
    // Two presses on one row go from saved level 0 to 1 to 2, which works because the row updates
    // in place.
    health->GetParts().UpgradeBtn->Press();
    health->GetParts().UpgradeBtn->Press();
    // The last level: nothing more to buy.
    EXPECT_EQ(SaveData().LevelPoints, 12);
    EXPECT_EQ(Label(health->GetParts().StatCurValue), "+45");
    EXPECT_TRUE(Shown(health->GetParts().MaxLevelLabel));
    EXPECT_FALSE(Shown(health->GetParts().StatNextValue));
    EXPECT_FALSE(health->GetParts().UpgradeBtn->Interactable());

    Rig.Start(Rig.Manager().HideWindow(WindowType::PlayerStatsWindow));
    Rig.RunFor(1);
    // The language has to change before the signal goes out, or a listener that reads its texts on
    // the signal would still get the English ones.
    Rig.Texts.SetLanguageId("fr_FR");
    Rig.Bus.Fire(Events::LanguageChangedSignal{});
    UI::PlayerStatsWindow& again = Open();
    const auto rows = again.ActiveRows();
    ASSERT_EQ(rows.size(), 3u) << "rebuilt rows reuse the pooled ones";
    // The rebuilt list takes its row objects from the pool, so the pointer from before the change
    // is the Health row again, now with new texts.
    EXPECT_EQ(rows.front(), health);
    EXPECT_EQ(Label(rows.front()->GetParts().StatName), "Vitalite");
    // Saved level 2 shown as 3, with the French prefix: the bought levels survive the rebuild.
    EXPECT_EQ(Label(rows.front()->GetParts().StatLevelValue), "Niv 3");
    EXPECT_EQ(Label(again.GetParts().LevelPointsText), "12");
}

TEST_F(PlayerStatsWindowTest, InfoOpensThePopupOverTheWindowWithTheStatsDescription)
{
    UI::PlayerStatsWindow& window = Open();
    window.ActiveRows().front()->GetParts().InfoBtn->Press();
    Rig.RunFor(1);
    auto* popup = Rig.Manager().GetWindow<UI::InfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    // The popup opens on top, so the stats window must still count as shown beneath it.
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(Label(popup->GetParts().DescriptionText), "Raises your maximum health.");
    // The description comes without a heading, so the popup has to hide its title object.
    EXPECT_FALSE(popup->GetParts().Title->ActiveSelf());
}

// The window with the shipped tables and art, drawn offscreen; the picture goes to $CV_WINDOW_PNG_DIR when
// that is set, so the screen can be looked at as the player sees it.
TEST(PlayerStatsWindowPicture, DrawsAFinishedScreen)
{
    WindowRig::Options options;
    options.ShippedTables = true;
    options.Picture = true;
    auto save = Save::ProfileSaveData::CreateNew("en_US");
    save.LevelPoints = 4;
    // Puts an empty list in place, so the save holds exactly the stats added below.
    save.StatsSaveDatas.emplace();
    // Spreads the levels so that the rows differ: type 2 gets 20 and the others their number
    // modulo 3, for example 7 gives 1 and 9 gives 0.
    for (int type = 1; type <= 10; ++type)
        save.StatsSaveDatas->emplace_back(static_cast<PlayerStatType>(type), type == 2 ? 20 : type % 3);
    options.Profile = std::move(save);
    WindowRig rig(options);
    auto& window = rig.Show<UI::PlayerStatsWindow>(WindowType::PlayerStatsWindow, nullptr, true);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(window.ActiveRows().size(), 10u);
    EXPECT_TRUE(rig.Picture("player_stats"));
}

TEST_F(PlayerStatsWindowTest, CloseHidesTheWindowAndBringsThePlayerWindowBack)
{
    // A bare window stands in for the player window, since the test asks only whether it is shown.
    // The template has to be replaced before the close button makes the manager build it.
    Rig.App->Catalog().ReplaceTemplate<Engine::GameObject&(Engine::GameObject&)>(
        UI::UiSceneSettings::DefaultWindowTemplateKey(WindowType::PlayerWindow),
        [](Engine::GameObject& parent) -> Engine::GameObject&
        {
            Engine::GameObject& root = parent.CreateChild("PlayerWindow");
            // The type has to be set on the component, because the search at the end finds the
            // window by it.
            root.AddComponent<UI::UIWindow>().WindowType = WindowType::PlayerWindow;
            return root;
        });
    UI::PlayerStatsWindow& window = Open();
    window.GetParts().BtnClose->Press();
    Rig.RunFor(1);
    EXPECT_FALSE(window.IsShown());
    // Looks through the whole pool, where an entry may be null, and stays true once a shown player
    // window has been found.
    bool playerWindowShown = false;
    for (const auto& shown : Rig.Manager().WindowsPool())
        playerWindowShown |= shown && shown->WindowType == WindowType::PlayerWindow && shown->IsShown();
    EXPECT_TRUE(playerWindowShown);
}

} // namespace
