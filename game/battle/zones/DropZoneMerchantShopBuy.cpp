/*
 * Holds a card's place in the shop while it is dragged away, so that it can return to the same
 * spot. The begin signal stores the card in _curCard and puts the placeholder under the zone's
 * root; the end of the drag reads both back, and does nothing for a drag that began in another
 * zone.
 */
#include "game/battle/zones/DropZoneMerchantShopBuy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

using GlobalEnums::DropZoneType;

void DropZoneMerchantShopBuy::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    DraggableCardController* card = signal.DraggableCardController;
    if (!card || card->InitialDropZone != DropZoneType::MerchantShopBuy)
        return;
    _curCard = Engine::Ref<DraggableCardController>(card);
    if (!_cardPlaceholder)
        return;
    _cardPlaceholder->DeactivatePlaceholder();
    _cardPlaceholder->Object().SetParent(&DropZoneRoot(), false);
    _cardPlaceholder->ActivatePlaceholder(card->CardTransform(),
                                          card->Object().GetComponent<Engine::LayoutElement>());
    _cardPlaceholder->Transform().SetLocalScale(_settings.CardScale);
    _cardPlaceholder->Object().SetSiblingIndex(Manager ? Manager->DraggedCardInitialIndex : 0);
}

void DropZoneMerchantShopBuy::OnCardEndDrag()
{
    // Taken and cleared first, so the early returns below leave no old card for the next drag.
    DraggableCardController* card = _curCard.Get();
    _curCard = {};
    if (!card || card->InitialDropZone != DropZoneType::MerchantShopBuy)
        return;
    if (!_cardPlaceholder)
        return;
    // Only a card still in this zone takes the gap's index; one that ended elsewhere keeps its
    // order there.
    if (card->CurrentDropZone == DropZoneType::MerchantShopBuy)
        card->Object().SetSiblingIndex(_cardPlaceholder->Object().GetSiblingIndex());
    _cardPlaceholder->DeactivatePlaceholder();
}

} // namespace Cindervault::GameLogic
