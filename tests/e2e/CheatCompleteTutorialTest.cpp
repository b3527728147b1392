// Complete Tutorial in the assembled game: from a new profile in the tutorial dungeon straight to the game
// proper with the starting hero, and a restart over the same data folder that resumes there with no tutorial.
#include "CheatMenuDriver.h"
#include "GameStart.h"
#include "TutorialDungeon.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/cheats/CheatButton.h"
#include "game/cheats/CheatCompleteTutorial.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using Tutorial::TutorialType;
using Utils::PrefsNames;

namespace
{

using CardList = std::vector<std::pair<CardType, int>>;

// Lists a zone's saved cards as type and id pairs in their saved order, so comparisons with it are
// sensitive to order. A zone with no saved container gives an empty list, the same as a zone with
// no cards.
CardList ZoneCards(Harness& game, DropZoneType zone)
{
    auto& inventory =
        game.App().GetContainer().Resolve<GameLogic::Player::PlayerCards>().GetInventorySaveData();
    CardList cards;
    if (auto* saved = SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(inventory, zone))
        for (const auto& card : *saved)
            cards.emplace_back(card->CardType, card->CardId);
    return cards;
}

// A profile without a list of completed tutorials counts as having completed none.
bool IsComplete(Harness& game, TutorialType type)
{
    const auto& list = game.App()
                           .GetContainer()
                           .Resolve<GameLogic::Player::PlayerProfile>()
                           .GetProfileSaveData()
                           ->CompletedTutorials;
    return list && std::find(list->begin(), list->end(), type) != list->end();
}

// What must hold both right after the command and after a restart. It reads the profile, the
// inventory and the rooms of whichever game it is given, so the same expectations test the live
// state and the stored one.
void ExpectTheStartingHero(Harness& game)
{
    auto& container = game.App().GetContainer();
    auto& profile = container.Resolve<GameLogic::Player::PlayerProfile>();
    auto& cards = container.Resolve<GameLogic::Player::PlayerCards>();
    EXPECT_EQ(profile.Class(), GlobalEnums::PlayerClassType::Base);
    EXPECT_EQ(profile.ExpAmount(), 50);
    EXPECT_EQ(cards.DeckCardsId(), (std::vector<std::int32_t>{1, 1, 11, 11, 12, 33, 33, 26}));
    EXPECT_EQ(ZoneCards(game, DropZoneType::Backpack),
              (CardList{{CardType::Weapon, 20}, {CardType::Armor, 2}, {CardType::Armor, 86}}));
    EXPECT_EQ(ZoneCards(game, DropZoneType::Pouch), (CardList{{CardType::Potion, 0}, {CardType::Spell, 1}}));
    EXPECT_FALSE(cards.GetEquipmentSaveData().LeftHandWeapon);
    // A fatal check, since the next line dereferences the weapon.
    ASSERT_TRUE(cards.GetEquipmentSaveData().RightHandWeapon);
    // This is the id the test puts in the right hand before the command runs, so the weapon is
    // kept and not dealt anew.
    EXPECT_EQ(cards.GetEquipmentSaveData().RightHandWeapon->CardId, 1002);
    EXPECT_TRUE(cards.GetEquipmentSaveData().ArmorSaveDatas.empty());
    auto& rooms = *Boot(game).Rooms();
    EXPECT_EQ(rooms.CurrentDungeonLevel(), 1);
    ASSERT_NE(rooms.CurrentRoom(), nullptr);
    EXPECT_EQ(rooms.CurrentRoom()->room_id, 0);
}

TEST(CheatCompleteTutorialTest, ANewPlayerSkipsToTheGameProperAndARestartResumesThere)
{
    TempDir root;
    TempDir assets;
    Harness::Settings settings;
    // Both games get these settings, and the shared data folder is what carries the hero from the
    // first to the second. The inner block destroys the first game before the second one starts.
    settings.DataDir = root.Path();
    settings.AssetsDir = AssetsWithTutorialScripts(assets.Path());
    {
        Harness first(NewPlayerGame(true), settings);
        WaitForStart(first);
        auto& container = first.App().GetContainer();
        // The prologue has the new player in hand, its borrowed veteran made.
        ASSERT_TRUE(first.WaitUntil(
            [&] { return container.Resolve<Tutorial::TutorialManager>().IsAnyTutorialInProgress(); }, 5));
        first.AdvanceSeconds(2);
        auto& profile = container.Resolve<GameLogic::Player::PlayerProfile>();
        // Taken before the command, because the Memory zone and the first death's record are
        // expected to come through it unchanged, whatever they were.
        const auto memory = ZoneCards(first, DropZoneType::Memory);
        const bool firstDeath = IsComplete(first, TutorialType::FirstDeathTutorial);
        std::vector<int> flowPoints;
        // The subscription lasts as long as this object, so it is kept until the command is done.
        // The vector is declared before it and therefore outlives the handler that writes to it.
        auto points = container.Resolve<Engine::SignalBus>()
                          .SubscribeScoped<GameEvents::TutorialFlowPointReachedSignal>(
                              [&](const GameEvents::TutorialFlowPointReachedSignal& s)
                              { flowPoints.push_back(static_cast<int>(s.FlowPoint)); });

        // A hero holding a one-handed weapon in each hand: the left one goes, the right one stays.
        auto& equipment = container.Resolve<GameLogic::Player::PlayerCards>().GetEquipmentSaveData();
        using SaveLoadLogic::WeaponCardSaveData;
        // The weapons are written straight into the live equipment data, which the command works
        // on when it is applied below.
        equipment.LeftHandWeapon = std::make_shared<WeaponCardSaveData>(
            GlobalEnums::DirectionType::Left, CardType::Weapon, 1001, GlobalEnums::CardHandType::OneHanded);
        equipment.RightHandWeapon = std::make_shared<WeaponCardSaveData>(
            GlobalEnums::DirectionType::Right, CardType::Weapon, 1002, GlobalEnums::CardHandType::OneHanded);

        Cheats::CheatCompleteTutorial cheat;
        cheat.Inject(container);
        bool done = false;
        bool panelShown = false;
        auto& ui = container.Resolve<UI::UIManager>();
        // The command and the flag come in as parameters and not as captures. The lambda is a
        // temporary that is gone after this statement, and a suspended coroutine would then read
        // dead captures, while references passed as parameters are kept in its own frame.
        Engine::Forget(
            [](Cheats::CheatCompleteTutorial& c, bool& flag) -> Engine::Task<void>
            {
                co_await c.Apply();
                flag = true;
            }(cheat, done));
        ASSERT_TRUE(first.WaitUntil(
            [&]
            {
                // Remembers that the panel was seen at any check during the wait, even if it is
                // hidden again before the command finishes.
                panelShown = panelShown || ui.IsPanelActive(GlobalEnums::PanelType::TopPlayerPanel);
                return done;
            },
            20));
        EXPECT_TRUE(panelShown);
        // The comparison is exact, so a missing, extra or misplaced point fails. Point 4 is
        // expected twice in a row.
        EXPECT_EQ(flowPoints, (std::vector<int>{1, 2, 3, 4, 4, 5, 6, 7, 8}));
        for (const auto type : cheat.Tutorials())
            EXPECT_TRUE(IsComplete(first, type)) << static_cast<int>(type);
        // The first death's tutorial is compared with its earlier state instead of being required
        // complete.
        EXPECT_EQ(IsComplete(first, TutorialType::FirstDeathTutorial), firstDeath);
        EXPECT_EQ(ZoneCards(first, DropZoneType::Memory), memory);
        EXPECT_EQ(profile.Level(), 2) << "50 experience passes the first level";
        ExpectTheStartingHero(first);
        // The default of -1 tells a level that was never stored from a stored one.
        EXPECT_EQ(first.App().Preferences().GetInt(PrefsNames::CurrentDungeonLevel, -1), 1);
    }
    // The next start of the game over the same folder.
    Harness second(Game(true), settings);
    WaitForStart(second);
    // Gives a tutorial time to start if one were still due, so that finding none running
    // afterwards means something.
    second.AdvanceSeconds(3);
    ExpectTheStartingHero(second);
    EXPECT_FALSE(second.App().GetContainer().Resolve<Tutorial::TutorialManager>().IsAnyTutorialInProgress());
}

} // namespace
