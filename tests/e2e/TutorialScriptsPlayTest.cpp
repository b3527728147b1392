// A new player's first three tutorials played in the assembled game by injected touches only, the driver
// doing what the screen shows: the prologue in room 0 (the veteran prepared, the finger on the forward
// arrow), the first battle in room 1 (the helmet and sword put on, with a wrong drop of each first, the
// monster's card played, the loot taken) and the second battle in room 2 (the pouch opened, its potion and
// spell used). Each is checked at its end, and the interface locks at their flow points.
#include "GameStart.h"
#include "TutorialDriver.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabButton.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/scripts/FirstBattleTutorial.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/ui/LockedButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialLockedUI.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using Tut::TutorialType;

namespace
{

class TutorialScriptsPlayTest : public ::testing::Test
{
protected:
    TutorialScriptsPlayTest() : Game(TestSupport::NewPlayerGame(), GameSettings()) {}
    static Harness::Settings GameSettings()
    {
        Harness::Settings settings;
        settings.Seed = 29;
        settings.Renderer = Engine::RendererKind::Automatic;
        return settings;
    }

    Engine::Container& Container() { return Game.App().GetContainer(); }
    UI::UIManager& Ui() { return Container().Resolve<UI::UIManager>(); }
    Tut::TutorialManager& Manager() { return Container().Resolve<Tut::TutorialManager>(); }
    Player::PlayerProfile& Profile() { return Container().Resolve<Player::PlayerProfile>(); }
    Player::PlayerCards& Cards() { return Container().Resolve<Player::PlayerCards>(); }
    Tut::TutorialTarget* Target(Tut::TutorialTargetType tag)
    {
        return Container().Resolve<Tut::TutorialTargetsManager>().GetTutorialTargetByTag(tag);
    }

    // The saved list of an inventory container, as ids.
    std::vector<int> Saved(DropZoneType zone)
    {
        std::vector<int> ids;
        if (auto* cards = SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(
                Cards().GetInventorySaveData(), zone))
            for (const auto& card : *cards)
                ids.push_back(card->CardId);
        return ids;
    }
    // The cards lying in an inventory zone, in their order.
    std::vector<int> Shown(DropZoneType zone)
    {
        std::vector<int> ids;
        if (auto* controller = Container().Resolve<DragAndDropManager>().GetDropZoneController(zone))
            for (auto* card : controller->GetZoneCards())
                ids.push_back(card->GetCardId());
        return ids;
    }
    std::vector<TutorialType> Completed()
    {
        const auto* data = Profile().GetProfileSaveData();
        return data && data->CompletedTutorials ? *data->CompletedTutorials : std::vector<TutorialType>{};
    }
    int WornArmour(GlobalEnums::CardBodyType part)
    {
        for (const auto& armour : Cards().GetEquipmentSaveData().ArmorSaveDatas)
            if (armour && armour->CardBodyType == part)
                return armour->CardId;
        return 0;
    }
    bool VitalsFull()
    {
        auto& attributes = Container().Resolve<Player::PlayerAttributeManager>();
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            if (attributes.GetAttributeProgress(type) < 1.0f)
                return false;
        return true;
    }
    // The strip's lock on a tab header or its zone.
    Tut::TutorialLockedUI* StripLock(DropZoneType zone, bool header)
    {
        auto* strip = Ui().GetPanel<UI::BottomCardsPanel>();
        if (!strip || !strip->GetParts().TabController)
            return nullptr;
        for (const auto& tab : strip->GetParts().TabController->Tabs())
            if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == zone)
                return header ? tab.Button->Object().GetComponent<Tut::TutorialLockedUI>()
                              : tab.TabZoneController->Object().GetComponent<Tut::TutorialLockedUI>();
        return nullptr;
    }
    Tut::TutorialLockedUI* HeroZoneLock()
    {
        Tut::TutorialTarget* icon = Target(Tut::TutorialTargetType::PlayerIcon);
        if (!icon)
            return nullptr;
        for (const auto& child : icon->Object().Children())
            if (auto* lock = child->GetComponent<Tut::TutorialLockedUI>())
                return lock;
        return nullptr;
    }
    void SavePicture(const char* name)
    {
        const auto picture = Game.DataDir() / name;
        ASSERT_TRUE(Game.Screenshot(picture));
        if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
            std::filesystem::copy_file(picture, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    bool PlayTo(TutorialDriver& driver, TutorialType type, double seconds)
    {
        // The next one may start in the same frame; the checks read what it does not touch at its start.
        return driver.PlayUntil([&] { return Manager().IsTutorialComplete(type); }, seconds);
    }

    // Where a run stands, for a failure's message: the step running and the driver's last moves.
    std::string Where(const TutorialDriver& driver)
    {
        std::string where = driver.Describe();
        if (const auto* processor = Manager().StepsProcessor())
            where += "; step index " + std::to_string(processor->CurrentStepIndex()) + " of " +
                     std::to_string(processor->StepsCount());
        return where;
    }

    Harness Game;
};

TEST_F(TutorialScriptsPlayTest, ANewPlayerIsLedThroughThePrologueAndBothBattlesByTouchesOnly)
{
    Engine::LogCapture log;
    WaitForStart(Game);
    if (HasFatalFailure())
        return;
    // Locks at the prologue's start: the pouch tab and the pouch's zone, the hero's drop zone.
    ASSERT_NE(StripLock(DropZoneType::Pouch, true), nullptr);
    EXPECT_TRUE(StripLock(DropZoneType::Pouch, true)->IsLocked())
        << "the pouch tab waits for the second battle";
    ASSERT_NE(StripLock(DropZoneType::Pouch, false), nullptr);
    EXPECT_TRUE(StripLock(DropZoneType::Pouch, false)->IsLocked());
    ASSERT_NE(HeroZoneLock(), nullptr);
    EXPECT_TRUE(HeroZoneLock()->IsLocked()) << "nothing is dropped on the hero before the first battle";
    // Read as the first battle is recorded: the next tutorial fixes the pouch button again at once.
    bool pouchFreeAtFirstBattleEnd = false;
    auto completions =
        Container().Resolve<Engine::SignalBus>().SubscribeScoped<GameEvents::TutorialCompletedSignal>(
            [&](const GameEvents::TutorialCompletedSignal& signal)
            {
                if (signal.TutorialType != TutorialType::FirstBattleTutorial)
                    return;
                auto* pouch =
                    Target(Tut::TutorialTargetType::Pouch)->Object().GetComponent<UI::LockedButton>();
                pouchFreeAtFirstBattleEnd = pouch && !pouch->IsInFixedState();
            });

    // The prologue, with a picture of the finger on the forward arrow.
    TutorialDriver driver(Game);
    bool arrowPictured = false;
    int wrongDrops = 0;
    bool panelAskedEarly = false;
    driver.SetFingerObserver(
        [&](TutorialDriver::Move move, const Tut::TutorialObjectFingerPointer& finger)
        {
            Tut::TutorialTarget* target = finger.PointedTarget();
            if (!arrowPictured && target == Target(Tut::TutorialTargetType::RoomArrowForward))
            {
                arrowPictured = true;
                Game.AdvanceSeconds(0.8);
                SavePicture("tutorial_prologue_forward_arrow.png");
                return false;
            }
            if (move == TutorialDriver::Move::FingerSwipe && target &&
                target->Object().GetComponent<Cards::CardBase>() &&
                target->Object().GetComponent<Cards::CardBase>()->GetCardType() == CardType::Memory)
                SavePicture("tutorial_first_battle_card_swipe.png");
            if (move != TutorialDriver::Move::FingerSwipe || wrongDrops >= 2)
                return false;
            auto* card = target ? target->Object().GetComponent<Cards::CardBase>() : nullptr;
            const bool taught = card && (card->GetCardId() == Tut::FirstBattleTutorial::TargetHelmetId ||
                                         card->GetCardId() == Tut::FirstBattleTutorial::TargetSwordId);
            if (!taught)
                return false;
            if (wrongDrops == 0)
            {
                Game.AdvanceSeconds(0.8);
                SavePicture("tutorial_first_battle_helmet_swipe.png");
                // The battle cards panel asked for before the fight stays hidden.
                Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::BattleCardsPanel));
                Game.AdvanceSeconds(0.5);
                panelAskedEarly = true;
                EXPECT_FALSE(Ui().IsPanelActive(GlobalEnums::PanelType::BattleCardsPanel));
            }
            // A wrong drop first: onto the table. The card goes back to its place and the step waits on.
            const std::vector<int> before = Shown(DropZoneType::Backpack);
            ++wrongDrops;
            Game.Drag(card->Object(), Target(Tut::TutorialTargetType::Table)->Object(), 14);
            Game.AdvanceSeconds(1.2);
            EXPECT_EQ(Shown(DropZoneType::Backpack), before) << "wrong drop " << wrongDrops;
            EXPECT_TRUE(finger.IsPointing()) << "the step waits on after wrong drop " << wrongDrops;
            EXPECT_EQ(finger.PointedTarget(), target);
            return true;
        });
    ASSERT_TRUE(PlayTo(driver, TutorialType::PrologueStartTutorial, 120)) << Where(driver);
    EXPECT_TRUE(arrowPictured);
    {
        SCOPED_TRACE("prologue");
        const auto& hero = *Profile().GetProfileSaveData();
        EXPECT_EQ(hero.PlayerName, "*****");
        EXPECT_EQ(hero.PlayerLevel, 99);
        EXPECT_EQ(hero.PlayerClass, GlobalEnums::PlayerClassType::Knight);
        EXPECT_EQ(hero.ExpAmount, 1253) << "a new hero has none before";
        EXPECT_EQ(Cards().DeckCardsId(),
                  (std::vector<std::int32_t>(Tut::PrologueStartTutorial::InitialCardsId().begin(),
                                             Tut::PrologueStartTutorial::InitialCardsId().end())));
        auto& inventory = Cards().GetInventorySaveData();
        using SaveLoadLogic::InventorySaveDataExtensions;
        EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Backpack), 55);
        EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Pouch), 31);
        using GlobalEnums::CardBodyType;
        int id = 200480;
        for (CardBodyType part :
             {CardBodyType::Head, CardBodyType::Cloak, CardBodyType::Chest, CardBodyType::Shoulder,
              CardBodyType::Vambrace, CardBodyType::Pants, CardBodyType::Boots})
            EXPECT_EQ(WornArmour(part), id++) << GlobalEnums::ToString(part);
        EXPECT_TRUE(VitalsFull());
        EXPECT_EQ(Saved(DropZoneType::Backpack),
                  (std::vector<int>{1, 200487, 200156, 200157, 200488, 200489}));
        EXPECT_EQ(Saved(DropZoneType::Pouch), (std::vector<int>{200008, 200046, 3}));
        EXPECT_EQ(Completed(), (std::vector<TutorialType>{TutorialType::PrologueStartTutorial}));
    }

    // The first battle, in room 1.
    ASSERT_TRUE(PlayTo(driver, TutorialType::FirstBattleTutorial, 400)) << Where(driver);
    EXPECT_EQ(wrongDrops, 2);
    EXPECT_TRUE(panelAskedEarly);
    {
        SCOPED_TRACE("first battle");
        EXPECT_EQ(WornArmour(GlobalEnums::CardBodyType::Head), 200487);
        const auto& equipment = Cards().GetEquipmentSaveData();
        ASSERT_NE(equipment.LeftHandWeapon, nullptr);
        EXPECT_EQ(equipment.LeftHandWeapon->CardId, 200156);
        const std::vector<int> backpack = Saved(DropZoneType::Backpack);
        ASSERT_FALSE(backpack.empty());
        EXPECT_EQ(backpack.back(), 200480) << ::testing::PrintToString(backpack);
        ASSERT_NE(HeroZoneLock(), nullptr);
        EXPECT_FALSE(HeroZoneLock()->IsLocked());
        EXPECT_TRUE(pouchFreeAtFirstBattleEnd) << "the pouch button follows its own state again";
        EXPECT_EQ(Game.App().Preferences().GetInt(Utils::PrefsNames::CurrentRoomId, -1), 2);
        EXPECT_TRUE(StripLock(DropZoneType::Pouch, true)->IsLocked());
    }

    // The second battle, in room 2.
    ASSERT_TRUE(PlayTo(driver, TutorialType::SecondBattleTutorial, 400)) << Where(driver);
    {
        SCOPED_TRACE("second battle");
        const std::vector<int> pouch = Saved(DropZoneType::Pouch);
        EXPECT_EQ(std::count(pouch.begin(), pouch.end(), 200046), 0) << "the potion was drunk";
        EXPECT_EQ(std::count(pouch.begin(), pouch.end(), 200008), 0) << "the spell was cast";
        EXPECT_FALSE(StripLock(DropZoneType::Pouch, true)->IsLocked());
        EXPECT_FALSE(StripLock(DropZoneType::Pouch, false)->IsLocked());
        EXPECT_EQ(Completed(), (std::vector<TutorialType>{TutorialType::PrologueStartTutorial,
                                                          TutorialType::FirstBattleTutorial,
                                                          TutorialType::SecondBattleTutorial}));
    }
    // The first battle's look at a battle card asks for the memory card's view, which the game does not
    // have yet; its two lines aside, nothing is an error.
    std::vector<std::string> errors;
    for (const std::string& error : log.Messages(Engine::LogLevel::Error))
        if (error.find("MemoryCardInfoWindow") == std::string::npos)
            errors.push_back(error);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
