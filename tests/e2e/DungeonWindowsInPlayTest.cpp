/*
 * Plays through the windows a player can open in the dungeon, using taps and drags on the running
 * game. One test taps a monster before and after it is given debuffs, another claims a quest from
 * the diary and starts a second game on the same save folder, and the last drops a two-handed
 * weapon on a hero whose hands are full. Panels and windows are fetched from the UI manager after
 * a wait, because opening them takes game time. Prefs, profile and equipment are read from the
 * game's container to see that what a window did reached the saved or live data.
 */
#include "GameStart.h"
#include "TableCards.h"

#include "engine/storage/Prefs.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/MonsterDebuff.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/DiaryWindow.h"
#include "game/windows/EquipmentReplaceWindow.h"
#include "game/windows/MonsterDebuffsWindow.h"
#include "game/windows/QuestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::CardHandType;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

// The game's own manager, not a copy, so a window fetched through it is the one the player sees.
UI::UIManager& Manager(Harness& game)
{
    return *Boot(game).Ui().Manager;
}

// A picture of the moment, kept in $CV_WINDOW_PNG_DIR when that is set.
void Picture(Harness& game, const std::string& name)
{
    // An unset variable and an empty one are treated alike: the picture then goes to the game's
    // data folder.
    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file = folder && *folder ? std::filesystem::path(folder) / (name + ".png")
                                                         : game.DataDir() / (name + ".png");
    EXPECT_TRUE(game.Screenshot(file));
}

// Shows the hero's top strip, as a room does once it is entered, and taps its diary button.
UI::DiaryWindow* OpenDiary(Harness& game)
{
    // Showing the panel is a task that runs while the game steps, so the panel is looked up after
    // the wait.
    Engine::Forget(Manager(game).ShowPanel(PanelType::TopPlayerPanel));
    game.AdvanceSeconds(1);
    auto* panel = Manager(game).GetPanel<UI::TopPlayerPanel>();
    const Engine::GameObject* button = panel ? FindUnder(panel->Object(), "Diary") : nullptr;
    EXPECT_NE(button, nullptr);
    // The function returns a pointer, so it cannot use a fatal assertion, which works just in
    // functions returning void. The failure is recorded above and null tells the caller to stop.
    if (!button)
        return nullptr;
    game.Tap(*button);
    game.AdvanceSeconds(1);
    auto* diary = Manager(game).GetWindow<UI::DiaryWindow>();
    // The window may come back null, and callers check for that before they use it.
    EXPECT_TRUE(diary && diary->IsShown());
    return diary;
}

TEST(DungeonWindowsInPlayTest, ATapOnADebuffedMonsterListsWhatAilsIt)
{
    Harness game(Game(), Harness::Settings{.Seed = 5});
    WaitForStart(game);
    DropZoneController& zone = BuildTableZone(game);
    auto* monster = GrowMonster(game, zone);
    ASSERT_NE(monster, nullptr);

    game.Tap(monster->Object());
    game.AdvanceSeconds(1);
    auto* window = Manager(game).GetWindow<UI::MonsterDebuffsWindow>();
    // The window may not exist yet or may exist hidden, and either counts as not open.
    EXPECT_TRUE(!window || !window->IsShown()) << "a monster without debuffs opens nothing";

    PoisonAndWeaken(*monster);
    MonsterDebuffController& debuffs = *monster->DebuffController();
    game.AdvanceSeconds(0.6);
    game.Tap(monster->Object());
    game.AdvanceSeconds(1);
    // Fetched again because the earlier lookup may have returned null before the window was first
    // opened.
    window = Manager(game).GetWindow<UI::MonsterDebuffsWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    const auto items = window->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->Description(), "Attack lowered by 20% for 2 turns.");
    // As the monster counts them.
    const int turnsLeft = debuffs.GetAllDebuffs().front()->CurDebuffTurnsLeft();
    EXPECT_NE(items[0]->Description().find(std::to_string(turnsLeft) + " turns left"), std::string::npos)
        << items[0]->Description();
    Picture(game, "e2e_monster_debuffs");

    game.Tap(window->GetParts().BtnClose->Object());
    game.AdvanceSeconds(1);
    // The same window object is asked again after the close button is tapped.
    EXPECT_FALSE(window->IsShown());
}

TEST(DungeonWindowsInPlayTest, AQuestClaimedFromTheDiaryDuringABattleIsPaidAfterARestart)
{
    // Declared outside the block, so the folder outlives the first game and the second one can
    // open it.
    TempDir saves;
    Harness::Settings settings;
    settings.DataDir = saves.Path();
    // Carried out of the block because the first game and its profile are gone when the value is
    // compared.
    std::string goldAfterClaim;
    {
        Harness game(Game(), settings);
        WaitForStart(game);
        Engine::Container& ioc = game.App().GetContainer();
        // The first quest was done earlier; its reward waits.
        PlayerPrefsExtensions::SaveToPlayerPrefs(ioc.Resolve<Engine::Prefs>(), std::vector<int>{0},
                                                 PrefsNames::CompletedQuestsList);
        auto& profile = ioc.Resolve<Player::PlayerProfile>();
        // Remembered so that the claim can be shown to change the gold without fixing the size of
        // the reward here.
        const std::string goldBefore = profile.GoldAmount();
        // A battle is on: the game saves nothing by itself now.
        ioc.Resolve<SaveLoadLogic::SaveLoadManager>().ChangeSaveEnabled(false);

        UI::DiaryWindow* diary = OpenDiary(game);
        ASSERT_NE(diary, nullptr);
        // Quest 0 is stored as completed and not yet claimed, which is what the notification
        // stands for.
        EXPECT_TRUE(diary->GetParts().QuestsNotification->ActiveSelf());
        Picture(game, "e2e_diary");
        game.Tap(diary->GetParts().BtnQuests->Object());
        game.AdvanceSeconds(1);
        EXPECT_FALSE(diary->IsShown());
        auto* quests = Manager(game).GetWindow<UI::QuestWindow>();
        ASSERT_NE(quests, nullptr);
        ASSERT_TRUE(quests->IsShown());
        const auto items = quests->Items();
        ASSERT_FALSE(items.empty());
        // Picked by its visible state, not by its position in the list, and checked below to be
        // quest 0.
        UI::QuestItem* waiting = nullptr;
        for (UI::QuestItem* item : items)
            if (item->GetParts().CompletedContainer->ActiveSelf())
                waiting = item;
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->QuestData()->quest_id, 0);
        Picture(game, "e2e_quests");
        game.Tap(waiting->GetParts().ClaimButton->Object());
        // Polls the stored list against real time, for up to five seconds, until quest 0 appears
        // among the claimed ones. The gold is read after that, so it already belongs to a claim
        // that was stored.
        ASSERT_TRUE(game.WaitUntilReal(
            [&]
            {
                const auto claimed = PlayerPrefsExtensions::LoadIntListPlayerPrefs(
                    ioc.Resolve<Engine::Prefs>(), PrefsNames::ClaimedQuestsList);
                return std::find(claimed.begin(), claimed.end(), 0) != claimed.end();
            },
            std::chrono::seconds(5)));
        goldAfterClaim = profile.GoldAmount();
        EXPECT_NE(goldAfterClaim, goldBefore);
        EXPECT_TRUE(waiting->GetParts().ClaimedContainer->ActiveSelf());
        game.Tap(quests->GetParts().CloseButton->Object());
        game.AdvanceSeconds(1);
        EXPECT_FALSE(quests->IsShown());
    }
    // The first game has been destroyed at the end of the block, so this one has just the files in
    // the shared folder to start from.
    Harness again(Game(), settings);
    WaitForStart(again);
    EXPECT_EQ(again.App().GetContainer().Resolve<Player::PlayerProfile>().GoldAmount(), goldAfterClaim)
        << "the reward was saved with the claim";
    const auto claimed = PlayerPrefsExtensions::LoadIntListPlayerPrefs(
        again.App().GetContainer().Resolve<Engine::Prefs>(), PrefsNames::ClaimedQuestsList);
    // The whole list is compared, so quest 0 must be there exactly once and nothing else may be
    // claimed.
    EXPECT_EQ(claimed, std::vector<int>{0});
}

// A blade in each hand; a greatsword dragged from the backpack onto the portrait asks what becomes of both
// blades, and moving them puts both into the backpack and the greatsword into both hands.
TEST(DungeonWindowsInPlayTest, ATwoHandedWeaponDroppedOnTheHeroMovesBothBladesToTheBackpack)
{
    Harness game(Game(), Harness::Settings{.Seed = 5});
    WaitForStart(game);
    UncoverTable(game);
    Engine::Container& ioc = game.App().GetContainer();
    // A reference into the live equipment: the blades are placed through it, and the same variable
    // shows the result after the window has done its work.
    auto& equipment = ioc.Resolve<Player::PlayerCards>().GetEquipmentSaveData();
    // The two ids differ, so a hand that still holds a blade cannot be mistaken for one that holds
    // the greatsword.
    constexpr int Blade = 0;
    constexpr int Greatsword = 1020;
    // Both hands are filled before the panels are shown and before the drag, so the drop meets an
    // occupied hero.
    equipment.RightHandWeapon = std::make_shared<SaveLoadLogic::WeaponCardSaveData>(
        DirectionType::Right, CardType::Weapon, Blade, CardHandType::OneHanded);
    equipment.LeftHandWeapon = std::make_shared<SaveLoadLogic::WeaponCardSaveData>(
        DirectionType::Left, CardType::Weapon, Blade, CardHandType::OneHanded);

    // Both panels are needed at once, since the drag starts in the bottom one and ends in the top
    // one.
    Engine::Forget(Manager(game).ShowPanel(PanelType::TopPlayerPanel));
    Engine::Forget(Manager(game).ShowPanel(PanelType::BottomCardsPanel));
    game.AdvanceSeconds(1);
    auto* top = Manager(game).GetPanel<UI::TopPlayerPanel>();
    auto* bottom = Manager(game).GetPanel<UI::BottomCardsPanel>();
    ASSERT_TRUE(top && bottom);
    auto* hero = top->Object().GetComponentInChildren<DropZonePlayerController>();
    ASSERT_NE(hero, nullptr);
    // This is whichever tab is open at the moment, so its type is checked before a weapon is put
    // into it.
    DropZoneController* backpack = bottom->GetParts().TabController->CurrentTabZoneController();
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->DropZoneType(), DropZoneType::Backpack);
    auto* greatsword = Spawn<Cards::CardBase>(game, *backpack, CardType::Weapon, Greatsword);
    ASSERT_NE(greatsword, nullptr);
    game.AdvanceSeconds(0.6);
    // Counted with the greatsword already in the backpack, which is why one is taken off in the
    // final sum.
    const int carried = backpack->CardsCount;

    game.Drag(greatsword->Object(), hero->Object(), 12);
    game.AdvanceSeconds(1);
    auto* window = Manager(game).GetWindow<UI::EquipmentReplaceWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown()) << "both hands are taken";
    // Two separate blades are in the way, so the window must offer the case for two items.
    EXPECT_EQ(window->CaseType(), UI::EquipmentReplaceWindowCaseType::TwoItems);
    Picture(game, "e2e_equipment_replace");
    game.Tap(window->GetParts().MoveToBackpackBtn->Object());
    game.AdvanceSeconds(1.5);
    EXPECT_FALSE(window->IsShown());
    ASSERT_TRUE(equipment.RightHandWeapon && equipment.LeftHandWeapon);
    // A two-handed weapon is recorded in both hands, so the same id is expected twice.
    EXPECT_EQ(equipment.RightHandWeapon->CardId, Greatsword);
    EXPECT_EQ(equipment.LeftHandWeapon->CardId, Greatsword);
    // If the greatsword was the one card carried, the count goes from 1 to 0 as it leaves and to 2
    // as the blades arrive.
    EXPECT_EQ(backpack->CardsCount, carried - 1 + 2) << "the greatsword left, both blades came";
}

} // namespace
