/*
 * Carries one card at a time between drop zones. The begin signal records the card and its zone,
 * puts a placeholder there and moves the card under the manager; zone enter and exit calls then
 * update the hovered zone and the placeholder. A normal finish places the card in the hovered
 * zone, or back in its start zone if that one is missing or refuses it. A consumed card joins no
 * zone and goes to the pool instead. Both ways fire CardChangedZoneSignal, and a drag counts as
 * running for as long as _currentDraggedCard is set.
 */
#include "game/battle/zones/DragAndDropManager.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/LayoutElement.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

using GlobalEnums::DropZoneType;

void DragAndDropManager::Inject(Engine::Container& container)
{
    // The signal bus is required, while the pool may be absent; ConsumeCard checks for that.
    SetServices(container.Resolve<Engine::SignalBus>(), container.TryResolve<Cards::CardsPoolManager>());
}

void DragAndDropManager::SetServices(Engine::SignalBus& signalBus, Cards::CardsPoolManager* poolManager)
{
    _signalBus = &signalBus;
    _poolManager = poolManager;
    _beginDragSubscription = signalBus.SubscribeScoped<GameEvents::CardBeginDragSignal>(
        [this](const GameEvents::CardBeginDragSignal& signal) { OnCardBeginDrag(signal); });
    _endDragSubscription =
        signalBus.SubscribeScoped<GameEvents::CardEndDragSignal>([this](const auto&) { OnCardEndDrag(); });
}

void DragAndDropManager::OnDestroy()
{
    // The handlers capture this, so they must be gone before the manager is.
    _beginDragSubscription.Reset();
    _endDragSubscription.Reset();
}

void DragAndDropManager::AddDropZone(DropZoneController* zone)
{
    if (!zone)
        return;
    // The first zone registered for a type keeps the slot; a later one gets it only if the slot's
    // reference is empty.
    auto& slot = _dropZones[zone->DropZoneType()];
    if (!slot)
        slot = zone;
}

void DragAndDropManager::RemoveDropZone(DropZoneController* zone)
{
    if (zone)
        _dropZones.erase(zone->DropZoneType());
}

DropZoneController* DragAndDropManager::GetDropZoneController(DropZoneType type) const
{
    auto it = _dropZones.find(type);
    return it == _dropZones.end() ? nullptr : it->second.Get();
}

Player::IDropZone* DragAndDropManager::GetDropZone(DropZoneType dropZoneType)
{
    return GetDropZoneController(dropZoneType);
}

DraggableCardController* DragAndDropManager::CurrentDraggedCard() const
{
    return _currentDraggedCard.Get();
}

bool DragAndDropManager::AcceptsPlaceholder(DropZoneController* zone) const
{
    // A zone that takes no more cards still shows the placeholder while the card hovers over the
    // zone it came from.
    return zone && zone->CanAddPlaceholder() && (zone->CanAddCard() || IsSameZone());
}

void DragAndDropManager::DeactivatePlaceholder()
{
    if (_cardPlaceholder)
        _cardPlaceholder->DeactivatePlaceholder();
}

void DragAndDropManager::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    // A new drag first settles the one still running, so its card is not left under the manager.
    if (IsDraggingNow())
        OnCardEndDrag();
    DraggableCardController* card = signal.DraggableCardController;
    DropZoneController* zone = card ? GetDropZoneController(card->CurrentDropZone) : nullptr;
    if (!zone)
        return;
    _currentDraggedCard = card;
    // Both are set before the placeholder is added, because AcceptsPlaceholder compares them to
    // recognise the start zone.
    _initialDropZone = _currentDropZone = zone;
    // Read while the card is still in its zone; after SetParent the index would be its place under
    // the manager.
    DraggedCardInitialIndex = card->Object().GetSiblingIndex();
    AddPlaceholderToZone(card->CurrentDropZone, card);
    card->InitialDropZone = zone->DropZoneType();
    // Under the manager the card is drawn above every zone.
    card->Object().SetParent(&Object(), true);
}

void DragAndDropManager::OnCardEndDrag()
{
    if (!IsDraggingNow())
        return;
    FinishDrag();
}

void DragAndDropManager::FinishDrag()
{
    // The order matters: DropCard reads the placeholder's index and the dragged card, so both are
    // cleared only afterwards. Handlers of CardChangedZoneSignal therefore still see the drag as
    // running.
    DropCard();
    DeactivatePlaceholder();
    _currentDraggedCard = nullptr;
}

void DragAndDropManager::AddPlaceholderToZone(DropZoneType zoneType, DraggableCardController* templateCard)
{
    DropZoneController* zone = GetDropZoneController(zoneType);
    if (!_cardPlaceholder || !templateCard || !AcceptsPlaceholder(zone))
    {
        DeactivatePlaceholder();
        return;
    }
    // The card is still a child of its zone here when the drag just began; the placeholder takes its index.
    const bool cardInZone = templateCard->Object().Parent() == &zone->DropZoneRoot();
    _cardPlaceholder->DeactivatePlaceholder();
    zone->AddPlaceholder(_cardPlaceholder->Transform());
    auto* layout = templateCard->Object().GetComponent<Engine::LayoutElement>();
    _cardPlaceholder->ActivatePlaceholder(templateCard->CardTransform(), layout);
    // A card coming from outside the zone has no index there, so its placeholder starts at the
    // end.
    if (!cardInZone)
        _cardPlaceholder->Object().SetAsLastSibling();
}

void DragAndDropManager::TryChangePlaceholderSiblingIndex(DropZoneType curZoneOverride)
{
    // None stands for the zone the card is hovering over.
    DropZoneController* zone =
        curZoneOverride != DropZoneType::None ? GetDropZoneController(curZoneOverride) : _currentDropZone;
    DraggableCardController* card = CurrentDraggedCard();
    if (!card || !_cardPlaceholder || !AcceptsPlaceholder(zone))
        return;
    const std::vector<Engine::Vec2> positions = zone->GetChildPositions();
    const float cardX = card->CardTransform().WorldPosition().X;
    const int placeholderIndex = _cardPlaceholder->Object().GetSiblingIndex();
    // The placeholder goes before the first child to the right of the card, or to the end if there
    // is none. Moving it forward closes the gap it leaves, hence the i - 1: with children at 0,
    // 100 and 200, the placeholder at index 0 and the card at 150, the match is i = 2 and the new
    // index is 1.
    int newIndex = static_cast<int>(positions.size());
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
    {
        if (positions[i].X > cardX)
        {
            newIndex = placeholderIndex < i ? i - 1 : i;
            break;
        }
    }
    _cardPlaceholder->Object().SetSiblingIndex(newIndex);
}

void DragAndDropManager::OnCardEnteredDropZone(DropZoneController* zone)
{
    DraggableCardController* card = CurrentDraggedCard();
    if (!card || !zone)
        return;
    // Set before the placeholder is added, since the check for the start zone reads it.
    _currentDropZone = zone;
    OnCardEnteredZone.Invoke(zone->DropZoneType());
    AddPlaceholderToZone(zone->DropZoneType(), card);
}

void DragAndDropManager::OnCardExitedDropZone(DropZoneController* zone)
{
    // When zones touch, the next one may be entered before the old one is left; a late exit must
    // not clear the new zone.
    if (!IsDraggingNow() || !zone || _currentDropZone != zone)
        return;
    OnCardExitedZone.Invoke(zone->DropZoneType());
    _currentDropZone = nullptr;
    DeactivatePlaceholder();
}

void DragAndDropManager::OnCardDroppedToDropZone(DropZoneController* zone)
{
    if (!IsDraggingNow())
        return;
    // A null zone is allowed and sends the card back to its start zone.
    _currentDropZone = zone;
    FinishDrag();
}

void DragAndDropManager::DropCard()
{
    DraggableCardController* card = CurrentDraggedCard();
    if (!card || !_initialDropZone)
        return;
    DropZoneController* target = _currentDropZone;
    if (!target || !target->CanAddCard())
        target = _currentDropZone = _initialDropZone;
    // The placeholder's index is of use only if it is shown in the zone that receives the card.
    const bool placeholderInTarget = _cardPlaceholder && _cardPlaceholder->Object().ActiveSelf() &&
                                     _cardPlaceholder->Object().Parent() == &target->DropZoneRoot();
    card->CurrentDropZone = target->DropZoneType();
    // Removal comes before adding, so a card returning to its own zone ends up in it.
    _initialDropZone->RemoveCard();
    target->AddCard(card->CardTransform());
    if (target->CanAddPlaceholder())
    {
        // Back in its own zone without the placeholder there, the card returns to where it was picked up.
        card->Object().SetSiblingIndex(placeholderInTarget ? _cardPlaceholder->Object().GetSiblingIndex()
                                                           : DraggedCardInitialIndex);
    }
    // The source is saved and both zones are cleared before the signal, so handlers do not meet
    // zones of a finished move.
    const DropZoneType source = _initialDropZone->DropZoneType();
    _currentDropZone = _initialDropZone = nullptr;
    if (_signalBus)
        _signalBus->Fire(GameEvents::CardChangedZoneSignal(card, source, target->DropZoneType()));
}

void DragAndDropManager::DropCardToInitialDropZone()
{
    if (!IsDraggingNow())
        return;
    // Without a hovered zone, DropCard falls back to the start zone.
    _currentDropZone = nullptr;
    FinishDrag();
}

void DragAndDropManager::CancelDrag()
{
    // FinishDrag clears the member, so a copy is kept. As a Ref it can also be tested afterwards,
    // in case the card was destroyed during the drop.
    Engine::Ref<DraggableCardController> card = _currentDraggedCard;
    DropCardToInitialDropZone();
    if (card)
        card->AbandonDrag();
}

void DragAndDropManager::DropCardWithDestroy(DropZoneType initialDropZoneOverride,
                                             DropZoneType currentDropZoneOverride)
{
    DraggableCardController* card = CurrentDraggedCard();
    if (!card)
        return;
    // An override wins, then the tracked zone, then None; the target below is chosen the same way.
    const DropZoneType source = initialDropZoneOverride != DropZoneType::None ? initialDropZoneOverride
                                : _initialDropZone ? _initialDropZone->DropZoneType()
                                                   : DropZoneType::None;
    const DropZoneType target = currentDropZoneOverride != DropZoneType::None ? currentDropZoneOverride
                                : _currentDropZone ? _currentDropZone->DropZoneType()
                                                   : DropZoneType::None;
    if (_initialDropZone)
        _initialDropZone->RemoveCard();
    if (_signalBus)
        _signalBus->Fire(GameEvents::CardChangedZoneSignal(card, source, target));
    // With the drag state cleared, an end signal that arrives later finds nothing to drop.
    _currentDropZone = _initialDropZone = nullptr;
    _currentDraggedCard = nullptr;
    DeactivatePlaceholder();
    // Not awaited: the caller goes on while the card is still scaling out.
    Engine::Forget(ConsumeCard(card));
}

Engine::Task<void> DragAndDropManager::ConsumeCard(Engine::Ref<DraggableCardController> card)
{
    Cards::CardBase* view = CardOf(card.Get());
    if (!view)
        co_return;
    // The card may be destroyed during the animation, so it is checked again before it goes to the
    // pool.
    Engine::Ref<Cards::CardBase> alive(view);
    view->Object().SetAsLastSibling();
    // Turned off before the wait so the player cannot use the card while it shrinks.
    view->ChangeInteractable(false);
    co_await view->PlayAnimationOut(Cards::CardAnimationType::Scale);
    if (alive && _poolManager)
        _poolManager->ReturnCard(alive.Get());
}

} // namespace Cindervault::GameLogic
