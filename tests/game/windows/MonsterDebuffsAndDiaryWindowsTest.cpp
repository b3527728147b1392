/*
 * Tests the window that lists a monster's debuffs and the diary window with its buttons to other
 * windows. Both fixtures run on a HUD rig with a tiny text table, so expected sentences can be
 * written out in full. The debuffs window gets its rows from the record passed to it, while the
 * diary takes its notification dot from quest lists in the preferences, which must be written
 * before it opens. The last test draws both with the shipped tables.
 */
#include "game/hud/HudRig.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/ui/args/MonsterDebuffsWindowArgs.h"
#include "game/windows/DiaryWindow.h"
#include "game/windows/MonsterDebuffsWindow.h"
#include "game/windows/QuestWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::DebuffType;
using Cindervault::GlobalEnums::WindowType;
using Cindervault::Utils::PlayerPrefsExtensions;
using Cindervault::Utils::PrefsNames;
using Entry = UI::MonsterDebuffsWindowArgs::Entry;

// Replaces the localization table, so the expected wording does not depend on shipped texts. In
// the descriptions {0} takes the debuff's value and {1} its remaining turns.
WindowRig::Options Texts()
{
    WindowRig::Options options;
    options.Tables["Localization"] = TextTable(
        {TextRow("debuff_type_monster_burning_title", "Burning"),
         TextRow("debuff_type_monster_burning_desc", "Burns for {0} damage each turn, {1} turns left."),
         TextRow("debuff_type_monster_atk_decrease_title", "Weakened"),
         TextRow("debuff_type_monster_atk_decrease_desc", "Attack lowered by {0}% for {1} turns."),
         TextRow("label_coming_soon", "Coming soon")});
    return options;
}

class MonsterDebuffsWindowTest : public ::testing::Test
{
protected:
    MonsterDebuffsWindowTest() : Hud(Texts()) {}

    UI::MonsterDebuffsWindow& Open(std::vector<Entry> debuffs)
    {
        auto& window = Hud.Rig->Show<UI::MonsterDebuffsWindow>(
            WindowType::MonsterDebuffsWindow,
            std::make_shared<UI::MonsterDebuffsWindowArgs>(std::move(debuffs)));
        return window;
    }

    HudRig Hud;
};

TEST_F(MonsterDebuffsWindowTest, EachDebuffReadsItsNameAndItsValueAndTurnsInItsDescription)
{
    // A number without a suffix is rounded up to a whole one.
    auto& window =
        Open({{DebuffType::MonsterBurning, "12.5K", 3}, {DebuffType::MonsterAtkDecrease, "25.456", 2}});
    ASSERT_TRUE(window.IsShown());
    const auto items = window.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Name(), "Burning");
    EXPECT_EQ(items[0]->Description(), "Burns for 12.5K damage each turn, 3 turns left.");
    EXPECT_EQ(items[1]->Description(), "Attack lowered by 26% for 2 turns.");
    EXPECT_TRUE(items[0]->Icon()->Object().ActiveSelf());
}

TEST_F(MonsterDebuffsWindowTest, ReopenedAfterATurnTheRowsShowTheNewTurnsAndNoMore)
{
    auto& window =
        Open({{DebuffType::MonsterBurning, "12.5K", 3}, {DebuffType::MonsterAtkDecrease, "25", 2}});
    // Closed through its own button and given a second to finish, so the next Open is a real
    // second show.
    WindowRig::Tap(window.GetParts().BtnClose.Get());
    Hud.Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    Open({{DebuffType::MonsterBurning, "12.5K", 2}});
    // The first show had two rows and this one has a single debuff, so a leftover row would make
    // the count 2. The turns must also drop from 3 to 2.
    ASSERT_EQ(window.Items().size(), 1u);
    EXPECT_EQ(window.Items()[0]->Description(), "Burns for 12.5K damage each turn, 2 turns left.");
}

TEST_F(MonsterDebuffsWindowTest, ADebuffWithoutAnIconShowsItsRowWithoutOne)
{
    // The type None has no icon. The row must survive this with its value and turns, hiding only
    // the icon object.
    auto& window = Open({{DebuffType::None, "1", 1}});
    ASSERT_EQ(window.Items().size(), 1u);
    EXPECT_FALSE(window.Items()[0]->Icon()->Object().ActiveSelf());
    EXPECT_TRUE(window.Items()[0]->Object().ActiveSelf());
}

TEST_F(MonsterDebuffsWindowTest, AnotherRecordKeepsTheWindowHidden)
{
    // The window object must exist afterwards; that tells a refused record apart from a window
    // that was never created.
    Hud.Rig->Run(Hud.Rig->Manager().ShowWindow(WindowType::MonsterDebuffsWindow, nullptr));
    ASSERT_NE(Hud.Rig->Window(WindowType::MonsterDebuffsWindow), nullptr);
    EXPECT_FALSE(Hud.Rig->Window(WindowType::MonsterDebuffsWindow)->IsShown());
}

// A window standing in for the map, while the map is not registered.
class StandInMap : public UI::UIWindow
{
};

class DiaryWindowTest : public ::testing::Test
{
protected:
    DiaryWindowTest() : Hud(Texts())
    {
        const std::string mapKey = UI::UiSceneSettings::DefaultWindowTemplateKey(WindowType::MapWindow);
        // Registered only if the catalog has no map template under the default key, so a real map
        // is used wherever there is one.
        if (!Hud.Rig->App->Catalog().HasTemplate(mapKey))
            Hud.Rig->RegisterStandIn<StandInMap>(WindowType::MapWindow);
    }

    // Writes both lists on every call, so that nothing from an earlier case remains.
    void Lists(std::vector<int> completed, std::vector<int> claimed)
    {
        auto& prefs = Hud.Rig->Ioc().Resolve<Engine::Prefs>();
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, completed, PrefsNames::CompletedQuestsList);
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, claimed, PrefsNames::ClaimedQuestsList);
    }
    // The final true lets the diary open even when another window is active.
    UI::DiaryWindow& Open() { return Hud.Rig->Show<UI::DiaryWindow>(WindowType::DiaryWindow, nullptr, true); }
    // A window that was never created counts as not shown, so this can be asked before the first
    // opening.
    bool Shown(WindowType type)
    {
        auto* window = Hud.Rig->Window(type);
        return window && window->IsShown();
    }

    HudRig Hud;
};

TEST_F(DiaryWindowTest, TheQuestsDotShowsExactlyWhileACompletedQuestWaitsForItsClaim)
{
    struct Case
    {
        std::vector<int> Completed;
        std::vector<int> Claimed;
        bool Dot;
    };
    // In the second case quest 2 is completed but not claimed, so the dot shows; in the third the
    // lists match and it disappears.
    const Case cases[] = {{{}, {}, false}, {{1, 2}, {1}, true}, {{1, 2}, {1, 2}, false}};
    for (const Case& c : cases)
    {
        Lists(c.Completed, c.Claimed);
        auto& diary = Open();
        EXPECT_EQ(diary.GetParts().QuestsNotification->ActiveSelf(), c.Dot) << c.Completed.size();
        // Hidden again because the dot is checked on a show that follows the new lists.
        Hud.Rig->Run(Hud.Rig->Manager().HideWindow(WindowType::DiaryWindow));
    }
}

TEST_F(DiaryWindowTest, TheMapAndQuestsButtonsCloseTheDiaryAndOpenTheirWindow)
{
    // Each pair holds a pointer to a member of Parts, so one loop body can tap either button. This
    // needs both buttons to be declared with the same type.
    for (const auto& [button, target] :
         {std::pair{&UI::DiaryWindow::Parts::BtnMap, WindowType::MapWindow},
          std::pair{&UI::DiaryWindow::Parts::BtnQuests, WindowType::QuestWindow}})
    {
        SCOPED_TRACE(Cindervault::GlobalEnums::ToString(target));
        auto& diary = Open();
        WindowRig::Tap((diary.GetParts().*button).Get());
        // One second covers both the closing of the diary and the opening of the target.
        Hud.Rig->RunFor(1);
        EXPECT_FALSE(Shown(WindowType::DiaryWindow));
        EXPECT_TRUE(Shown(target));
        // Leaves no window open for the next round of the loop.
        Hud.Rig->Run(Hud.Rig->Manager().HideWindow(target));
    }
}

TEST_F(DiaryWindowTest, TheSectionsStillToComeSaySoAndTheDiaryStaysOpen)
{
    auto& diary = Open();
    WindowRig::Tap(diary.GetParts().BtnWiki.Get());
    WindowRig::Tap(diary.GetParts().BtnEvents.Get());
    // The two sections give the same message, so the rig's list must hold it twice: one entry
    // would mean that a tap was lost.
    EXPECT_EQ(Hud.Rig->Messages.Shown, (std::vector<std::string>{"Coming soon", "Coming soon"}));
    EXPECT_TRUE(diary.IsShown());
    WindowRig::Tap(diary.GetParts().BtnClose.Get());
    Hud.Rig->RunFor(1);
    EXPECT_FALSE(diary.IsShown());
}

// The debuffs list and the diary as the player sees them, in English and Japanese.
TEST(SmallWindowsPictureTest, DrawsFinishedScreens)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        // Built anew for each language and destroyed at the end of the round, so no window or
        // setting carries over.
        HudRig hud(std::move(options));
        hud.Rig->Show<UI::MonsterDebuffsWindow>(
            WindowType::MonsterDebuffsWindow,
            std::make_shared<UI::MonsterDebuffsWindowArgs>(
                std::vector<Entry>{{DebuffType::MonsterBurning, "12.5K", 3},
                                   {DebuffType::MonsterAtkDecrease, "25", 2},
                                   {DebuffType::MonsterPoisoned, "840", 4}}));
        hud.Rig->RunFor(1);
        EXPECT_TRUE(hud.Rig->Picture(std::string("MonsterDebuffsWindow_") + language));
        // The diary is opened below without ignoring the active window, so the debuffs window has
        // to be gone first.
        hud.Rig->Run(hud.Rig->Manager().HideWindow(WindowType::MonsterDebuffsWindow));
        auto& prefs = hud.Rig->Ioc().Resolve<Engine::Prefs>();
        // Quest 1 is completed and nothing here claims it, the state in which the quests dot is
        // expected in the picture.
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, std::vector<int>{1}, PrefsNames::CompletedQuestsList);
        hud.Rig->Show<UI::DiaryWindow>(WindowType::DiaryWindow);
        hud.Rig->RunFor(1);
        EXPECT_TRUE(hud.Rig->Picture(std::string("DiaryWindow_") + language));
    }
}

} // namespace
