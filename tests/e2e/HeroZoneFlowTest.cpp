// The hero on the top panel as a drop zone, in the assembled game by injected touches: a healing potion
// dragged from the pouch onto the portrait raises health, a weapon dragged there is put on, a tap on the
// portrait opens the hero's sheet.
#include "GameStart.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;

namespace
{

// Each test boots its own game, and SetUp leaves it with the hero's portrait zone found and the
// pouch open as the current inventory tab. A test then puts a card into the pouch with Spawn,
// drags it onto Hero, lets game time run and compares health, pouch count or equipment with values
// read before the drag.
class HeroZoneFlowTest : public ::testing::Test
{
protected:
    // The function needs its qualifier: inside the class, plain Game finds the harness member
    // being initialised here.
    HeroZoneFlowTest() : Game(TestSupport::Game(), GameSettings()) {}
    // Static because it runs while the Game member is still being built.
    static Harness::Settings GameSettings()
    {
        Harness::Settings settings;
        settings.Seed = 3;
        settings.Renderer = Engine::RendererKind::Null;
        return settings;
    }
    void SetUp() override
    {
        WaitForStart(Game);
        // A fatal assertion inside a helper only leaves that helper, so SetUp has to stop itself
        // here.
        if (HasFatalFailure())
            return;
        for (const char* part : {"UiRoot/Table/Title", "UiRoot/Table/Subtitle", "UiRoot/Table/Shade"})
            if (Engine::GameObject* object = Game.Find(part))
                object->SetActive(false);
        // The returned task is not awaited; the second of frames that follows gives the panel time
        // to open before it is looked up.
        Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::TopPlayerPanel));
        Game.AdvanceSeconds(1);
        auto* panel = Ui().GetPanel<UI::TopPlayerPanel>();
        ASSERT_NE(panel, nullptr);
        Hero = panel->Object().GetComponentInChildren<DropZonePlayerController>();
        ASSERT_NE(Hero, nullptr) << "the portrait carries the hero's zone";

        // The game's own pouch, on its tab of the inventory strip.
        Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::BottomCardsPanel));
        Game.AdvanceSeconds(1);
        auto* bottom = Ui().GetPanel<UI::BottomCardsPanel>();
        ASSERT_NE(bottom, nullptr);
        // The pouch tab is chosen by touch, as a player would, and only tabs with a button can be
        // tapped. The current zone is read after the tap, and its type is checked to prove the
        // switch happened.
        for (const auto& tab : bottom->GetParts().TabController->Tabs())
            if (tab.TabZoneController->DropZoneType() == DropZoneType::Pouch && tab.Button)
                Game.Tap(tab.Button->Object());
        Game.AdvanceSeconds(1);
        Pouch = bottom->GetParts().TabController->CurrentTabZoneController();
        ASSERT_NE(Pouch, nullptr);
        ASSERT_EQ(Pouch->DropZoneType(), DropZoneType::Pouch);
    }
    Engine::Container& Container() { return Game.App().GetContainer(); }
    UI::UIManager& Ui() { return Container().Resolve<UI::UIManager>(); }
    // Returns null if no card arrives within 5 seconds of game time; the expectation does not stop
    // the test, so callers assert on the result.
    Cards::CardBase* Spawn(CardType type, int id)
    {
        Cards::CardBase* card = nullptr;
        // The lambda captures nothing and takes its inputs as parameters: these live in the
        // coroutine's frame, while the closure itself is gone after this statement.
        Engine::Forget(
            [](DropZoneController& zone, CardType t, int i, Cards::CardBase*& out) -> Engine::Task<void>
            { out = co_await zone.SpawnCard(t, i); }(*Pouch, type, id, card));
        EXPECT_TRUE(Game.WaitUntil([&] { return card != nullptr; }, 5));
        Game.AdvanceSeconds(0.6);
        return card;
    }
    double Health()
    {
        return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(
            Container()
                .Resolve<Player::PlayerAttributeManager>()
                .GetAttributeCurMax(PlayerAttributeType::Health)
                .first);
    }

    Harness Game;
    // Not owned: both point into the running game's scene and are null until SetUp fills them.
    DropZonePlayerController* Hero = nullptr;
    DropZoneController* Pouch = nullptr;
};

TEST_F(HeroZoneFlowTest, APotionDraggedOntoTheHeroHealsAndAWeaponIsPutOn)
{
    auto& vitals = Container().Resolve<Player::PlayerAttributeManager>();
    // Health is lowered first, so the potion has something to restore; the reading to beat is
    // taken after the loss.
    vitals.ChangeAttribute(PlayerAttributeType::Health, "-30");
    const double before = Health();
    Cards::CardBase* potion = Spawn(CardType::Potion, 1000);
    // Counted with the potion already inside, so using it up must give one less.
    const int held = Pouch->CardsCount;
    ASSERT_NE(potion, nullptr);
    Game.Drag(potion->Object(), Hero->Object(), 12);
    Game.AdvanceSeconds(1);
    EXPECT_GT(Health(), before) << "the potion restores health";
    EXPECT_EQ(Pouch->CardsCount, held - 1) << "and is used up";

    Cards::CardBase* sword = Spawn(CardType::Weapon, 0);
    const int withSword = Pouch->CardsCount;
    ASSERT_NE(sword, nullptr);
    Game.Drag(sword->Object(), Hero->Object(), 12);
    Game.AdvanceSeconds(1);
    const auto& equipment = Container().Resolve<Player::PlayerCards>().GetEquipmentSaveData();
    // Either hand will do. Each slot is tested for a weapon before its id is read, as 0 is a real
    // card id here and cannot mean an empty hand.
    const bool worn = (equipment.RightHandWeapon && equipment.RightHandWeapon->CardId == 0) ||
                      (equipment.LeftHandWeapon && equipment.LeftHandWeapon->CardId == 0);
    EXPECT_TRUE(worn) << "the weapon is in a hand";
    EXPECT_EQ(Pouch->CardsCount, withSword - 1);
}

} // namespace
