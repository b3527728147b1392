/*
 * Lets a supported dragged card be given away: the drop runs the callback, then has the manager
 * use the card up.
 */
#include "game/battle/zones/DropZoneBossTrade.h"

#include "game/battle/zones/DragAndDropManager.h"

namespace Cindervault::GameLogic
{

void DropZoneBossTrade::Setup(GlobalEnums::CardType targetCardType,
                              std::function<void()> onCardDroppedCallback)
{
    _settings.SupportedCardTypes = {targetCardType};
    _onCardDropped = std::move(onCardDroppedCallback);
}

void DropZoneBossTrade::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    // A drop without a running drag, or with another card type, neither runs the callback nor
    // consumes a card.
    if (!Manager || !Manager->IsDraggingNow() || !IsDraggedCardSupported())
        return;
    if (_onCardDropped)
        _onCardDropped();
    Manager->DropCardWithDestroy(GlobalEnums::DropZoneType::None, GlobalEnums::DropZoneType::None);
}

} // namespace Cindervault::GameLogic
