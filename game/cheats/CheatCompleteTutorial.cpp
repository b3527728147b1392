/*
 * Takes the hero past the tutorials in one press and leaves a fresh start in room 0 of GameLevel.
 * Apply sets the level, clears the screen, completes the tutorials, resets the hero, hands out the
 * starting cards, saves, and only then enters the room and shows the experience gain. It is a
 * detached coroutine that uses this object's members after each wait, so the command must outlive
 * it.
 */
#include "game/cheats/CheatCompleteTutorial.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/cheats/CheatButton.h"
#include "game/cheats/CheatTutorialStages.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/tutorial/HeroReset.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Cheats
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using Tutorial::TutorialFlowPoint;
using Utils::PrefsNames;

CheatCompleteTutorial::CheatCompleteTutorial() : _tutorials(CheatTutorialStages::Completable()) {}

const std::vector<TutorialFlowPoint>& CheatCompleteTutorial::FlowPoints()
{
    // Every named point in order: UnlockPlayerZone and UnlockCampfire share 4, so 4 is reached twice.
    static const std::vector<TutorialFlowPoint> points = {
        TutorialFlowPoint::UnlockPouch,         TutorialFlowPoint::UnlockPouchDropZone,
        TutorialFlowPoint::UnlockMemory,        TutorialFlowPoint::UnlockPlayerZone,
        TutorialFlowPoint::UnlockCampfire,      TutorialFlowPoint::UnlockDebuffItem,
        TutorialFlowPoint::UnlockStatsAndPerks, TutorialFlowPoint::UnlockDiscardZone,
        TutorialFlowPoint::UnlockUltimate,
    };
    return points;
}

const std::vector<int>& CheatCompleteTutorial::InitialCardsId()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Ids may repeat: 1, 11 and 33 each stand here twice.
    static const std::vector<int> deck = {1, 1, 11, 11, 12, 33, 33, 26};
    return deck;
}

// Each entry pairs a card with the zone that will spawn it; ChangeInventoryCards goes through them
// in this order.
const std::vector<CheatCompleteTutorial::InventoryCard>& CheatCompleteTutorial::InitialInventory()
{
    static const std::vector<InventoryCard> cards = {
        {CardType::Weapon, DropZoneType::Backpack, 20}, {CardType::Armor, DropZoneType::Backpack, 2},
        {CardType::Armor, DropZoneType::Backpack, 86},  {CardType::Potion, DropZoneType::Pouch, 0},
        {CardType::Spell, DropZoneType::Pouch, 1},
    };
    return cards;
}

void CheatCompleteTutorial::Inject(Engine::Container& container)
{
    // Kept because ClearPlayerProfile injects a new HeroReset at each use, so the container must
    // live as long as this command can be pressed.
    _container = &container;
    _services.Inject(container);
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _tutorialManager = container.TryResolve<Tutorial::TutorialManager>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatCompleteTutorial::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Complete Tutorial", true,
                         [this](CheatButton&) { Engine::Forget(Apply()); });
}

Engine::Task<void> CheatCompleteTutorial::Apply()
{
    // These services are used below without further checks, so they are tested before the first
    // change; the others are optional and tested where used.
    if (!_playerProfile || !_playerProfile->GetProfileSaveData() || !_services.Rooms() || !_prefs)
        co_return;
    _services.Rooms()->ForceSetCurrentLevel(GameLevel, 0);
    if (_tutorialManager)
        _tutorialManager->StopTutorials();
    _prefs->SetInt(PrefsNames::CurrentDungeonLevel, GameLevel);
    _prefs->SetInt(PrefsNames::CurrentRoomId, 0);
    // Fired once the rooms manager and the preferences both hold the new level, so a listener
    // reading either one sees GameLevel.
    if (_signalBus)
        _signalBus->Fire(GameEvents::LevelChangedSignal(0, GameLevel));
    _services.ClearTable();
    co_await _services.HideInterface();

    // Comes before the two saves below, so that they run with saving enabled.
    if (_saveLoadManager)
        _saveLoadManager->ChangeSaveEnabled(true);
    for (const auto type : _tutorials)
        _playerProfile->CompleteTutorial(type);
    // The tutorials are marked first, so a listener that checks the profile on a flow point finds
    // them completed.
    if (_signalBus)
        for (const auto point : FlowPoints())
            _signalBus->Fire(GameEvents::TutorialFlowPointReachedSignal(point));
    // The reset goes before the new cards; in the other order it would run over an inventory that
    // already holds them.
    ClearPlayerProfile();
    co_await ChangeInventoryCards();
    if (_saveLoadManager)
    {
        // Saved after the reset and the spawning, so that the stored state includes both.
        _saveLoadManager->SavePlayer(true);
        _saveLoadManager->SavePlayerCards(true);
    }
    // Awaited here, unlike in the room and dungeon commands, because the panel and the experience
    // should follow the finished room change.
    co_await _services.Rooms()->ChangeRoom(0);

    UI::UIManager* ui = _services.Ui();
    if (ui)
        co_await ui->ShowPanel(GlobalEnums::PanelType::TopPlayerPanel, nullptr, false, false);
    // Added while the panel is up; the delay then keeps it in view for TopPanelSeconds before it
    // is hidden.
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Exp, GrantedExperience, true);
    co_await Engine::Delay(TopPanelSeconds);
    if (ui)
        co_await ui->HidePanel(GlobalEnums::PanelType::TopPlayerPanel, false);
}

void CheatCompleteTutorial::ClearPlayerProfile()
{
    // The boss's strike-down resets the hero the same way; this shortcut keeps the memory container and
    // lets a second one-handed weapon stay, and deals the starting deck.
    Tutorial::HeroReset reset;
    // The reset object is new and local, so it needs its services before Apply. The container is
    // set by then, since Apply of this command goes on only with a profile that Inject resolved.
    reset.Inject(*_container);
    Tutorial::HeroReset::Options options;
    options.ClearMemory = false;
    options.KeepSecondWeapon = true;
    options.Deck = InitialCardsId();
    reset.Apply(options);
}

Engine::Task<void> CheatCompleteTutorial::ChangeInventoryCards()
{
    // Each spawn is awaited before the next begins, so the cards arrive in list order. A card
    // whose zone is not found is skipped and the rest still come.
    for (const InventoryCard& card : InitialInventory())
        if (GameLogic::DropZoneController* zone = _services.Zone(card.ZoneType))
            co_await zone->SpawnCard(card.CardType, card.CardId);
}

} // namespace Cindervault::Cheats
