#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/zones/DropZoneController.h"

namespace Cindervault::GameLogic
{

class DraggableCardPlaceholder;

// The merchant's shelf: it never lights up, and a card dragged off it leaves a gap it returns into when it
// is not bought.
class DropZoneMerchantShopBuy : public DropZoneController
{
public:
    DropZoneMerchantShopBuy(Settings settings, DraggableCardPlaceholder* cardPlaceholder)
        : DropZoneController(std::move(settings)), _cardPlaceholder(cardPlaceholder)
    {
    }

protected:
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

private:
    DraggableCardPlaceholder* _cardPlaceholder = nullptr;
    Engine::Ref<DraggableCardController> _curCard;
};

} // namespace Cindervault::GameLogic
