/*
 * Prepares a room's card on the table out of sight and later plays its entry animation.
 * PrepareCardToSpawn picks the card type for the room kind and goes through PrepareCard, which
 * clears the view with BeginPrepare and leaves FinishPrepare to place, load and check the card;
 * SpawnCard then animates the current card. The current card and CardsCount are the shared state,
 * and adding or removing a card sets the canvas group from the count. A shop chest can lie over
 * the room card for a while, but it never becomes the current card, so the room card can be found
 * again afterwards.
 */
#include "game/battle/zones/DropZoneTableController.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/data/CardsConfigStorage.h"
#include "game/foundation/signals/BattleSignals.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using GlobalEnums::CardType;
using GlobalEnums::RoomCardType;

void DropZoneTableController::Inject(Engine::Container& container)
{
    DropZoneController::Inject(container);
    _cardsConfigStorage = container.TryResolve<Storages::CardsConfigStorage>();
}

void DropZoneTableController::BeginPrepare()
{
    // Hides the table while the card is fetched; FinishPrepare raises the alpha again one frame
    // after placing the card.
    if (_parts.CanvasGroup)
        _parts.CanvasGroup->SetAlpha(0);
}

Engine::Task<bool> DropZoneTableController::FinishPrepare(Cards::CardBase* card, CardType cardType,
                                                          int cardChainId, int level)
{
    if (!card)
        co_return false;
    // The card can be destroyed during either wait below. The raw pointer would not show that, so
    // this reference is tested after each one before the card is touched again.
    Engine::Ref<Cards::CardBase> alive(card);
    SetCurrentCard(card);
    AddCard(card->Transform());
    co_await Engine::NextFrame();
    if (!alive)
        co_return false;
    // Nothing waits between raising the alpha and switching the card off, so the table comes back
    // without the card showing.
    if (_parts.CanvasGroup)
        _parts.CanvasGroup->SetAlpha(1);
    card->Object().SetActive(false);

    // Without a config the id is -1. Initialize still runs, and the CardConfigData check below
    // decides whether the card is usable.
    const int cardId = _cardsConfigStorage
                           ? _cardsConfigStorage->GetCardIdByChainIdAndLevel(cardType, cardChainId, level)
                           : -1;
    co_await card->Initialize(cardId, this);
    if (!alive)
        co_return false;
    // A room record naming no card (or a row the tables lack) would leave a blank card counted on the
    // table that no tap could clear.
    if (!card->CardConfigData())
    {
        DropUnreadyCard(card);
        co_return false;
    }
    MakeRoomCard(*card);
    co_return true;
}

void DropZoneTableController::DropUnreadyCard(Cards::CardBase* card)
{
    // A card that is still current leaves through RemoveCard, which also corrects the count and
    // the canvas group. If another card became current during the wait, only the unready one goes
    // to the pool and the table's state stays.
    if (CurrentCard() == card)
        RemoveCard();
    else if (PoolManager)
        PoolManager->ReturnCard(card);
}

void DropZoneTableController::MakeRoomCard(Cards::CardBase& card)
{
    // Turning dragging off also stops the card catching touches, so it is made clickable again after.
    card.ChangeDraggable(false);
    card.SetClickable(true);
}

void DropZoneTableController::SetRoomCardDropId(Cards::CardBase& card, int dropId)
{
    // A card of another class is left as it is, so the monster and boss branches can both pass a
    // plain CardBase.
    if (auto* monster = dynamic_cast<CardMonster*>(&card))
        monster->SetDropId(dropId);
}

Engine::Task<bool> DropZoneTableController::PrepareCardToSpawn(RoomCardType cardType, int randomChainId,
                                                               int randomLevel, std::string backKey,
                                                               int dropId)
{
    switch (cardType)
    {
    case RoomCardType::RandomMonster:
    {
        Cards::CardBase* card =
            co_await PrepareCard<Cards::CardBase>(CardType::Monster, randomChainId, randomLevel);
        if (!card)
            co_return false;
        co_await card->SetCardBack(backKey);
        SetRoomCardDropId(*card, dropId);
        // Fired only for a random monster, and only once its back and drop id are set; a boss
        // appears without this signal.
        SignalBus->Fire(GameEvents::MonsterAppearSignal());
        co_return true;
    }
    case RoomCardType::RandomChest:
    {
        Cards::CardChest* chest =
            co_await PrepareCard<Cards::CardChest>(CardType::Chest, randomChainId, randomLevel);
        if (!chest)
            co_return false;
        co_await chest->SetCardBack(backKey);
        chest->SetDropId(dropId);
        co_return true;
    }
    case RoomCardType::RandomNpc:
        // An NPC takes neither the back nor the drop id; the pointer only tells whether the card
        // is ready.
        co_return co_await PrepareCard<Cards::CardBase>(CardType::Npc, randomChainId, randomLevel) != nullptr;
    case RoomCardType::Boss:
    {
        Cards::CardBase* card =
            co_await PrepareCard<Cards::CardBase>(CardType::Boss, randomChainId, randomLevel);
        if (!card)
            co_return false;
        co_await card->SetCardBack(backKey);
        SetRoomCardDropId(*card, dropId);
        co_return true;
    }
    }
    co_return false;
}

Engine::Task<void> DropZoneTableController::SpawnCard()
{
    Cards::CardBase* card = CurrentCard();
    // A locked spawn leaves the card current and untouched, so a later call can still play it in.
    if (_isSpawnLocked || !card)
        co_return;
    co_await card->PlayAnimationIn(Cards::CardAnimationType::FlipScale);
}

void DropZoneTableController::AddCard(Engine::RectTransform& cardTransform)
{
    DropZoneController::AddCard(cardTransform);
    // The room card lies in the middle of the table, wherever the pool kept it.
    cardTransform.SetAnchoredPosition({0, 0});
    // Runs after the base AddCard so that the canvas group follows the count as it stands once the
    // card is added.
    UpdateCanvasGroup();
}

void DropZoneTableController::RemoveCard()
{
    Cards::CardBase* card = CurrentCard();
    // Without a current card the count is left alone, so calling this twice does not take off two
    // cards.
    if (!card)
        return;
    if (PoolManager)
        PoolManager->ReturnCard(card);
    _currentCard = {};
    // The inner max keeps the upper bound from going below 0, since std::clamp is undefined with
    // reversed bounds. With a maximum of 1, a count of 1 becomes 0, and a count of 0 stays 0
    // instead of reaching -1.
    CardsCount = std::clamp(CardsCount - 1, 0, std::max(0, _settings.MaxCardsAmount));
    UpdateCanvasGroup();
}

void DropZoneTableController::UpdateCanvasGroup()
{
    if (!_parts.CanvasGroup)
        return;
    _parts.CanvasGroup->SetInteractable(CardsCount > 0);
    _parts.CanvasGroup->SetBlocksRaycasts(CardsCount > 0);
}

// Ignores CardsCount, and the next UpdateCanvasGroup overwrites it, so a block set here lasts only
// until a card is added or removed.
void DropZoneTableController::ChangeCanvasGroupBlock(bool isBlocked)
{
    if (!_parts.CanvasGroup)
        return;
    _parts.CanvasGroup->SetInteractable(!isBlocked);
    _parts.CanvasGroup->SetBlocksRaycasts(!isBlocked);
}

Engine::Task<Cards::CardChest*> DropZoneTableController::PrepareShopChestCard(int cardId)
{
    if (_parts.ShopChestBackground)
        _parts.ShopChestBackground->SetActive(true);
    // The room card is only switched off, not removed: it stays the current card and
    // RemoveShopChestCard can bring it back.
    if (Cards::CardBase* roomCard = CurrentCard())
        roomCard->Object().SetActive(false);
    if (!PoolManager)
        co_return nullptr;
    Cards::CardChest* chest = co_await PoolManager->GetCard<Cards::CardChest>(CardType::Chest);
    Engine::Ref<Cards::CardBase> alive(chest);
    AddCard(chest->Transform());
    chest->Object().SetActive(false);
    co_await chest->Initialize(cardId, this);
    if (!alive)
        co_return nullptr;
    MakeRoomCard(*chest);
    co_return chest;
}

void DropZoneTableController::RemoveShopChestCard()
{
    if (_parts.ShopChestBackground)
        _parts.ShopChestBackground->SetActive(false);
    CardsCount = std::clamp(CardsCount - 1, 0, std::max(0, _settings.MaxCardsAmount));
    UpdateCanvasGroup();
    if (Cards::CardBase* roomCard = CurrentCard())
        roomCard->Object().SetActive(true);
}

} // namespace Cindervault::GameLogic
