// The hero on the top player panel in the rooms of an ordinary level, in the assembled game by injected
// touches: the panel comes with a room's card and goes with the arrows; beside the arrows its button brings
// it back with its hide button, and a piece of gear from the backpack dragged onto the hero is put on.
#include "BattleByTouches.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/PanelOpenButtonsController.h"
#include "game/hud/TopPlayerButtons.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;

namespace
{

// The weapon the hero carries in his backpack, to be put on.
constexpr int SpareWeapon = 0;

bool Wears(Harness& game, int weaponId)
{
    const auto& equipment = game.App().GetContainer().Resolve<Player::PlayerCards>().GetEquipmentSaveData();
    return (equipment.RightHandWeapon && equipment.RightHandWeapon->CardId == weaponId) ||
           (equipment.LeftHandWeapon && equipment.LeftHandWeapon->CardId == weaponId);
}

DropZonePlayerController* ShownHero(UI::UIManager& ui)
{
    auto* top = ui.GetPanel<UI::TopPlayerPanel>();
    if (!top || !top->IsShown())
        return nullptr;
    auto* hero = top->Object().GetComponentInChildren<DropZonePlayerController>();
    return hero && hero->Object().ActiveInHierarchy() ? hero : nullptr;
}

TEST(RoomsHeroTest, TheTopPanelComesWithTheRoomsCardAndItsButtonBringsTheHeroBackForGearFromTheBackpack)
{
    Engine::LogCapture log;
    TempDir folder;
    StoreHeroInRoom(folder.Path(), 1, 0, "0",
                    [](Harness& first)
                    {
                        Engine::Container& container = first.App().GetContainer();
                        container.Resolve<Player::PlayerProfile>().GetProfileSaveData()->PlayerLevel = 25;
                        auto& cards = container.Resolve<Player::PlayerCards>();
                        cards.DeckCardsId() = {1, 1, 1, 1, 1, 1};
                        cards.AddCardToInventory(DropZoneType::Backpack, CardType::Weapon, SpareWeapon);
                        auto& saves = container.Resolve<SaveLoadLogic::SaveLoadManager>();
                        saves.SavePlayer(true);
                        saves.SavePlayerCards(true);
                        first.AdvanceSeconds(1);
                    });
    Harness game(Game(), Harness::Settings{.Seed = 4, .DataDir = folder.Path()});
    WaitForStart(game);
    RefillVitals(game);
    Engine::Container& container = game.App().GetContainer();
    auto& ui = container.Resolve<UI::UIManager>();
    auto& table = container.Resolve<DropZoneTableController>();
    ASSERT_FALSE(Wears(game, SpareWeapon));

    // A monster room: the hero's panel comes up with the card, and stays through the loot.
    Walk(game, DirectionType::Left);
    CardMonster* monster = nullptr;
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            monster = dynamic_cast<CardMonster*>(table.CurrentCard());
            return monster && ui.IsPanelActive(PanelType::BattleCardsPanel) && ShownHero(ui);
        },
        10))
        << "the top panel with the fight";
    ASSERT_TRUE(FightByDrags(game, *monster, 20));
    bool heroAtLoot = false;
    EXPECT_GE(FinishTheRoom(game, 60, [&] { heroAtLoot = ShownHero(ui) != nullptr; }), 1);
    EXPECT_TRUE(heroAtLoot) << "the hero takes loot while it is dealt";

    // The way on: the arrows take the panel away; its button beside them brings it back.
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game) && !ShownHero(ui); }, 5))
        << "the panel goes with the arrows";
    Dungeon::PanelOpenButtonsController& buttons = *Boot(game).RoomScreen().Rooms.PanelOpenButtons;
    game.Tap(buttons.GetParts().TopPanelButton->Object());
    DropZonePlayerController* hero = nullptr;
    ASSERT_TRUE(game.WaitUntil([&] { return (hero = ShownHero(ui)) != nullptr; }, 5));
    game.AdvanceSeconds(1);
    Engine::Button* hide = ui.GetPanel<UI::TopPlayerPanel>()->Buttons()->HidePanelButton();
    ASSERT_NE(hide, nullptr);
    EXPECT_TRUE(hide->Object().ActiveInHierarchy()) << "with its hide button";
    EXPECT_FALSE(Boot(game).RoomScreen().Rooms.ArrowsCanvasGroup->Interactable()) << "the arrows wait";

    // The backpack beside it, and the spare weapon dragged onto the hero.
    game.Tap(buttons.GetParts().BottomPanelButton->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return ui.IsPanelActive(PanelType::BottomCardsPanel); }, 5));
    game.AdvanceSeconds(1);
    auto* backpack = container.Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
    ASSERT_NE(backpack, nullptr);
    Cards::CardBase* weapon = nullptr;
    for (auto* card : backpack->GetZoneCards())
        if (card->GetCardType() == CardType::Weapon && card->CardId() == SpareWeapon)
            weapon = card;
    ASSERT_NE(weapon, nullptr) << "the spare weapon in the backpack";
    game.Drag(weapon->Object(), hero->Object(), 12);
    game.AdvanceSeconds(1);
    EXPECT_TRUE(Wears(game, SpareWeapon)) << "put on from the backpack";
    const std::filesystem::path picture = folder.Path() / "rooms_hero_beside_arrows.png";
    ASSERT_TRUE(game.Screenshot(picture));
    CopyPng(picture, "rooms_hero_beside_arrows.png");

    // The hide button puts the panel away and frees the arrows (the backpack's own hide is still up).
    game.Tap(hide->Object());
    ASSERT_TRUE(game.WaitUntil([&] { return !ShownHero(ui); }, 5));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

} // namespace
