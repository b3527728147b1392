/*
 * Plays the battle screens end to end, as a player would, with taps, drags and typed text sent
 * through a harness that runs the whole game. The fixture waits for the start, resolves the game's
 * services from its container and puts a monster on the table before a test body begins. An
 * ultimate test then opens the ultimate window from its panel, plays the small game inside it and
 * lets the shared apply step check the damage on that monster. The other tests open a popup,
 * window or hand directly and check what the game's data and panels hold afterwards. Time moves by
 * the harness's waits and advances, so the pauses between steps are part of the tests.
 */
#include "GameStart.h"

#include "engine/di/Container.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/UltimatePanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BossTradeWindowArgs.h"
#include "game/ui/args/MemoryCardInfoWindowArgs.h"
#include "game/windows/BossTradeWindow.h"
#include "game/windows/CongratulationsWindow.h"
#include "game/windows/MemoryCardInfoWindow.h"
#include "game/windows/PlayerNamePopup.h"
#include "game/windows/ultimate/UltimateContentClassBase.h"
#include "game/windows/ultimate/UltimateContentClassKnight.h"
#include "game/windows/ultimate/UltimateContentClassWizard.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"
#include "game/windows/ultimate/UltimateWindow.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerClassType;
using GlobalEnums::RoomCardType;
using GlobalEnums::WindowType;

namespace
{

// Saves a picture for looking at and checks nothing, so a run without the environment variable
// passes or fails just the same.
void Picture(Harness& game, const std::string& name)
{
    // getenv gives null for an unset variable; the second test treats a variable set to nothing
    // like an unset one, so no picture lands in the working directory by accident.
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        game.Screenshot(std::filesystem::path(dir) / (name + ".png"));
}

// Holds a running game with one monster spawned. A fatal failure in SetUp makes gtest skip the
// test body, so the bodies and helpers can use the pointers below without testing them again.
class UltimateInPlayTest : public ::testing::Test
{
protected:
    // The call needs its namespace in front, because inside this class the plain name Game means
    // the member.
    UltimateInPlayTest()
        : Game(TestSupport::Game(), Harness::Settings{.Seed = 5, .Renderer = Engine::RendererKind::Automatic})
    {
    }
    void SetUp() override
    {
        // A fatal assertion inside a helper leaves just that helper, so SetUp has to ask for the
        // failure itself before it touches a game that did not start.
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        Table = &Ioc().Resolve<GameLogic::DropZoneTableController>();
        Ui = &Ioc().Resolve<UI::UIManager>();
        Ultimate = &Ioc().Resolve<GameLogic::Player::PlayerUltimateManager>();
        Profile = &Ioc().Resolve<GameLogic::Player::PlayerProfile>();
        UncoverTable(Game);
        ASSERT_TRUE(Await(
            Game, Table->PrepareCardToSpawn(RoomCardType::RandomMonster, 90, 99, "card_back_threshold", 10)));
        // The prepared card is already the current one before it is spawned. The cast gives null
        // for a card that is no monster, and the assertion then stops before the spawn.
        Monster = dynamic_cast<GameLogic::CardMonster*>(Table->CurrentCard());
        ASSERT_NE(Monster, nullptr);
        AwaitVoid(Game, Table->SpawnCard());
        Game.AdvanceSeconds(1);
    }
    Engine::Container& Ioc() { return Game.App().GetContainer(); }
    // Turns the monster's balance number into a plain double, so that health and damage can be
    // subtracted from one another. It reads the live monster, so a caller comparing two moments
    // has to store the first value.
    double Hp() const
    {
        return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(Monster->GetCurrentHp());
    }

    // The window of that class once it has come up (until then the blocker takes the touches); null when it
    // never shows.
    template <typename W> W* ShownWindow()
    {
        // Looked up anew at each poll, since the window may not exist yet when the wait starts.
        // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value; callers therefore assert on the pointer.
        W* window = nullptr;
        EXPECT_TRUE(Game.WaitUntil(
            [&]
            {
                window = Ui->GetWindow<W>();
                return window && window->IsShown();
            },
            3));
        Game.AdvanceSeconds(0.6);
        return window;
    }
    // Charges the ultimate and starts it from its panel's button, as the player would.
    UI::UltimateWindow* StartFromPanel()
    {
        // Fills the progress to its full value of 1 directly instead of fighting for it; the
        // second that follows gives the panel time to show.
        Ultimate->UpdateUltimateProgress(1.0f);
        Game.AdvanceSeconds(1);
        auto* panel = Ui->GetPanel<UI::UltimatePanel>();
        EXPECT_TRUE(panel && panel->IsShown());
        // The expectation above does not end the function, so a missing panel is turned into a
        // null result here, which the tests assert on.
        if (!panel)
            return nullptr;
        auto* button = panel->Object().GetComponentInChildren<Engine::Button>();
        Game.Tap(button->Object());
        UI::UltimateWindow* window = ShownWindow<UI::UltimateWindow>();
        // Read after the window has shown, so this proves that opening the window uses up the
        // charge. It also means the next call starts from zero and has to charge again.
        EXPECT_FLOAT_EQ(Ultimate->CurUltimateProgress(), 0.0f) << "spent once the window is open";
        return window;
    }
    // Waits for the time to run out and takes the held value from the monster with the apply button.
    void Apply(UI::UltimateWindow& window, const std::string& picture)
    {
        ASSERT_TRUE(Game.WaitUntil([&] { return window.IsTimeUp(); }, 10));
        Game.AdvanceSeconds(0.6);
        Picture(Game, picture);
        // Health and held value are both read before the first tap, because that tap changes the
        // monster and closes the window.
        const double before = Hp();
        const double held = Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(window.HeldValue());
        Game.Tap(window.GetParts().ApplyDamageContainer->GetParts().Button->Object());
        // The second tap comes with no pause, to hit the button while the first is still being
        // handled. With 50 health and 20 held the monster must end at 30, not 10; with 10 health
        // and 20 held it ends at 0, not below.
        Game.Tap(window.GetParts().ApplyDamageContainer->GetParts().Button->Object());
        Game.AdvanceSeconds(1);
        EXPECT_DOUBLE_EQ(Hp(), std::max(0.0, before - held)) << "dealt once, also on a double tap";
        EXPECT_FALSE(window.IsShown());
    }

    // Declared first, so it is built before the pointers and destroyed after them. They point at
    // objects of this game, are not owned here and are filled in by SetUp.
    Harness Game;
    GameLogic::DropZoneTableController* Table = nullptr;
    UI::UIManager* Ui = nullptr;
    GameLogic::Player::PlayerUltimateManager* Ultimate = nullptr;
    GameLogic::Player::PlayerProfile* Profile = nullptr;
    GameLogic::CardMonster* Monster = nullptr;
};

TEST_F(UltimateInPlayTest, TheBaseSliderIsStoppedByTapsAndTheApplyButtonStrikesTheMonster)
{
    // The profile is left as it started, with no tutorial completed by the test, which is what
    // makes the window offer the slider game.
    UI::UltimateWindow* window = StartFromPanel();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentClass(), PlayerClassType::Base) << "before the onboarding only the slider game";
    auto* game = dynamic_cast<UI::UltimateContentClassBase*>(window->CurrentContent());
    ASSERT_NE(game, nullptr);
    // Remembered so that the end can show that the taps changed the value at all; the test does
    // not say by how much or in which direction.
    const std::string start = window->HeldValue();
    int taps = 0;
    for (int i = 0; i < 3; ++i)
    {
        // A tap can lock the button for a while, so the loop waits until it takes touches again.
        // If it does not come back the loop ends early, and the count below accepts two taps out
        // of three.
        if (!Game.WaitUntil([&] { return game->GetParts().Button->IsInteractable(); }, 3))
            break;
        Game.Tap(game->GetParts().Button->Object());
        ++taps;
        if (i == 0)
            Picture(Game, "ultimate_slider");
    }
    EXPECT_GE(taps, 2);
    EXPECT_NE(window->HeldValue(), start);
    Apply(*window, "ultimate_slider_apply");
}

TEST_F(UltimateInPlayTest, KnightPairsAreSwipedAndAWizardFigureIsTracedByDrags)
{
    // Must come before the first window is opened, as the class games are not offered until the
    // onboarding is done.
    Profile->CompleteTutorial(Tutorial::TutorialType::OnboardingTutorial);
    std::set<PlayerClassType> played;
    // Which class a window brings is not chosen here, so the ultimate is started again until both
    // have been seen. Eight rounds are the limit; a class still missing then fails the comparison
    // after the loop rather than keeping the test running.
    for (int attempt = 0; attempt < 8 && played.size() < 2; ++attempt)
    {
        UI::UltimateWindow* window = StartFromPanel();
        ASSERT_NE(window, nullptr);
        // Taken anew for each window, since scoring is judged against the value this window opened
        // with.
        const std::string start = window->HeldValue();
        if (auto* knight = dynamic_cast<UI::UltimateContentClassKnight*>(window->CurrentContent()))
        {
            // A wave scores once its third pair is done: each pair is swiped as it pops up.
            for (int pair = 0; pair < 3; ++pair)
            {
                Game.AdvanceSeconds(0.3);
                // Asked for again on each turn, because the pair to swipe changes as the wave goes
                // on; a pointer kept from the last turn would name a pair already done.
                auto* active = knight->ActivePair();
                ASSERT_NE(active, nullptr);
                Game.Drag(active->GetParts().PointLeft->Object(), active->GetParts().PointRight->Object(),
                          10);
                if (pair == 1)
                    Picture(Game, "ultimate_swipe");
            }
            // The score may arrive some frames after the last swipe, so the value is polled
            // instead of being compared at once.
            EXPECT_TRUE(Game.WaitUntil([&] { return window->HeldValue() != start; }, 3))
                << "a swiped wave scores";
            played.insert(PlayerClassType::Knight);
        }
        else if (auto* wizard = dynamic_cast<UI::UltimateContentClassWizard*>(window->CurrentContent()))
        {
            // Counted before the first drag, so the number of turns stays that of this figure even
            // if finishing it brings up another.
            const size_t segments = wizard->CurrentFigure().size();
            for (size_t i = 0; i < segments; ++i)
            {
                Game.AdvanceSeconds(0.4);
                // The newest container is the segment to trace now; the pause before it gives that
                // segment time to appear after the previous drag.
                const auto& segment = *wizard->ActiveContainers().back();
                const Engine::GameObject* from = FindUnder(segment.Object(), "PointLeft");
                const Engine::GameObject* to = FindUnder(segment.Object(), "PointRight");
                ASSERT_TRUE(from && to);
                // A finger starts on the start point and runs a little past the end, as a player's does.
                const Engine::Vec2 a = Harness::CenterOf(*from);
                const Engine::Vec2 b = Harness::CenterOf(*to);
                if (i == 0)
                    Picture(Game, "ultimate_figure");
                // The end lies a fifth of the way beyond the target: from 100 to 200 the drag runs
                // on to 220. Both axes use the same factor, so the line keeps its direction.
                Game.Drag(a, {a.X + (b.X - a.X) * 1.2f, a.Y + (b.Y - a.Y) * 1.2f}, 12);
            }
            EXPECT_TRUE(Game.WaitUntil([&] { return window->HeldValue() != start; }, 3))
                << "a traced figure scores";
            played.insert(PlayerClassType::Wizard);
        }
        // Closes the window so that the next attempt can open one. The class is part of the
        // picture's name, so knight and wizard do not overwrite each other.
        Apply(*window, "ultimate_apply_" + GlobalEnums::ToString(window->CurrentClass()));
    }
    EXPECT_EQ(played, (std::set<PlayerClassType>{PlayerClassType::Knight, PlayerClassType::Wizard}));
}

// The popup the onboarding opens: OK on an empty name is refused with its hint, a typed name is taken.
TEST_F(UltimateInPlayTest, TheNamePopupTakesANameTypedAsTextInput)
{
    // Starts from an empty name whatever the profile held, so the first OK meets the refusal.
    Profile->GetProfileSaveData()->PlayerName.clear();
    // The task is not awaited here; the frames run inside ShownWindow carry it on until the popup
    // is up.
    Engine::Forget(Ui->ShowWindow(WindowType::PlayerNamePopup, nullptr, true));
    UI::PlayerNamePopup* popup = ShownWindow<UI::PlayerNamePopup>();
    ASSERT_NE(popup, nullptr);
    const auto& texts = Ioc().Resolve<Storages::LocalizationConfigStorage>();
    Game.Tap(popup->GetParts().BtnOk->Object());
    Game.AdvanceSeconds(0.5);
    EXPECT_TRUE(popup->IsShown()) << "an empty name keeps the popup open";
    // Compared with the localized text by its key, so rewording the hint does not break the test.
    EXPECT_EQ(popup->GetParts().InfoLabel->GetText(), texts.GetText("label_player_name_empty"));

    Game.Tap(popup->GetParts().InputField->Object());
    Game.TypeText("Ashen Wren");
    EXPECT_EQ(popup->GetParts().InputField->GetText(), "Ashen Wren");
    // Typing has to replace the hint about the empty name with the ordinary one, without another
    // press of OK.
    EXPECT_EQ(popup->GetParts().InfoLabel->GetText(), texts.GetText("label_player_name_info"));
    Picture(Game, "player_name_popup");
    Game.Tap(popup->GetParts().BtnOk->Object());
    Game.AdvanceSeconds(1);
    EXPECT_EQ(Profile->GetProfileSaveData()->PlayerName, "Ashen Wren");
    EXPECT_FALSE(popup->IsShown());
}

// A battle card in the hand tapped: its enlarged view opens over the game and Back closes it.
TEST_F(UltimateInPlayTest, ABattleCardTappedInTheHandShowsItsEnlargedViewUntilBack)
{
    // The deck is set before the hand's panel is asked for, so there are cards to deal. They share
    // one id, so it does not matter which slot is tapped.
    Ioc().Resolve<GameLogic::Player::PlayerCards>().DeckCardsId() = {1, 1, 1, 1, 1};
    Engine::Forget(Ui->ShowPanel(GlobalEnums::PanelType::TopPlayerPanel));
    Engine::Forget(Ui->ShowPanel(GlobalEnums::PanelType::BattleCardsPanel));
    Game.AdvanceSeconds(3);
    auto* panel = Ui->GetPanel<UI::BattleCardsPanel>();
    ASSERT_TRUE(panel && panel->IsShown());
    GameLogic::Cards::CardBase* card = nullptr;
    // Slots can be empty, so the first one that holds a card is taken.
    for (auto* slot : panel->GetParts().DropZoneBattleCards->SlotCards())
        if (slot && !card)
            card = slot;
    ASSERT_NE(card, nullptr);

    Game.Tap(card->Object());
    UI::MemoryCardInfoWindow* view = ShownWindow<UI::MemoryCardInfoWindow>();
    ASSERT_NE(view, nullptr);
    Game.AdvanceSeconds(0.5);
    // Ids are compared, not objects: the view has to show the same kind of card as the one tapped.
    EXPECT_EQ(view->GetParts().Card->CardId(), card->CardId());
    Picture(Game, "memory_card_info_in_play");
    Game.Tap(view->GetParts().BackButton->Object());
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(panel->IsShown()) << "the battle goes on beneath";
}

// After the first boss's loot: the congratulations' link opens in the browser and leaves it open, Back
// closes.
TEST_F(UltimateInPlayTest, TheCongratulationsOpenTheirLinkAndCloseWithBack)
{
    Engine::Forget(Ui->ShowWindow(WindowType::CongratulationsWindow, nullptr));
    UI::CongratulationsWindow* window = ShownWindow<UI::CongratulationsWindow>();
    ASSERT_NE(window, nullptr);
    Game.AdvanceSeconds(1);
    Picture(Game, "congratulations");
    // Counted before the tap, so links opened earlier in the run do not disturb the comparison.
    const std::size_t opened = Browser(Game).Opened.size();
    Game.Tap(window->GetParts().BtnDiscord->Object());
    Game.AdvanceSeconds(0.5);
    EXPECT_EQ(Browser(Game).Opened.size(), opened + 1);
    Game.Tap(window->GetParts().BtnShare->Object());
    Game.AdvanceSeconds(0.5);
    EXPECT_EQ(Browser(Game).Opened.size(), opened + 1) << "sharing does nothing on the desktop";
    EXPECT_TRUE(window->IsShown());
    Game.Tap(window->GetParts().BtnBack->Object());
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(window->IsShown());
}

// A boss's trade: junk cards dragged from the backpack onto the tray, OK hands over their number.
TEST_F(UltimateInPlayTest, JunkCardsDraggedFromTheBackpackOntoTheBossTradeAreCountedByOk)
{
    // Empty until the window reports back, which keeps an OK that did not call back apart from one
    // that handed over 0.
    std::optional<int> given;
    Engine::Forget(Ui->ShowWindow(WindowType::BossTradeWindow, std::make_shared<UI::BossTradeWindowArgs>(
                                                                   "Warden of Ash", 3, CardType::Junk, 3,
                                                                   [&](int count) { given = count; })));
    UI::BossTradeWindow* window = ShownWindow<UI::BossTradeWindow>();
    ASSERT_NE(window, nullptr);
    Game.AdvanceSeconds(1);
    auto* backpack =
        Ioc().Resolve<GameLogic::DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
    ASSERT_NE(backpack, nullptr);
    std::vector<GameLogic::Cards::CardBase*> junk;
    for (int i = 0; i < 2; ++i)
        junk.push_back(Await(Game, backpack->SpawnCard(CardType::Junk, 3)));
    // A card of another kind, dragged later to show that the tray refuses it.
    auto* potion = Await(Game, backpack->SpawnCard(CardType::Potion, 1000));
    Game.AdvanceSeconds(1);
    Picture(Game, "boss_trade");
    // Taken after the spawns, so it covers the potion and whatever the backpack held before. If it
    // is 3, exactly 1 must remain once the two junk cards are gone.
    const int held = backpack->CardsCount;
    for (auto* card : junk)
    {
        ASSERT_NE(card, nullptr);
        Game.Drag(card->Object(), window->GetParts().BossTradeZone->Object(), 12);
        Game.AdvanceSeconds(1);
    }
    if (potion)
    {
        Game.Drag(potion->Object(), window->GetParts().BossTradeZone->Object(), 12);
        Game.AdvanceSeconds(1);
    }
    EXPECT_EQ(window->CurrentGivenCards(), 2) << "only the wanted kind is taken";
    EXPECT_EQ(backpack->CardsCount, held - 2);
    Game.Tap(window->GetParts().OkButton->Object());
    Game.AdvanceSeconds(1.5);
    // An empty optional is not equal to 2, so this fails both for a wrong number and for a
    // callback that was not made.
    EXPECT_EQ(given, 2);
    EXPECT_FALSE(window->IsShown());
    // Closing the trade has to bring the battle's layout back: the player and battle card panels
    // are active and the bottom cards panel is not.
    EXPECT_TRUE(Ui->IsPanelActive(GlobalEnums::PanelType::TopPlayerPanel));
    EXPECT_TRUE(Ui->IsPanelActive(GlobalEnums::PanelType::BattleCardsPanel));
    EXPECT_FALSE(Ui->IsPanelActive(GlobalEnums::PanelType::BottomCardsPanel));
}

} // namespace
