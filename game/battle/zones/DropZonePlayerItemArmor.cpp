#include "game/battle/zones/DropZonePlayerItemArmor.h"

#include "engine/ui/Image.h"
#include "game/battle/cards/CardArmor.h"
#include "game/battle/zones/DropZoneVisual.h"
#include "game/battle/zones/IPlayerEquipmentSlot.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

void DropZonePlayerItemArmor::SetUpZone()
{
    DropZonePlayerController::SetUpZone();
    SubscribeSlotRefresh(GlobalEnums::CardType::Armor);
}

void DropZonePlayerItemArmor::Start()
{
    // On the slot itself, or on the cover the slot's window lays over it.
    SlotItem = Object().GetComponentInParent<IPlayerEquipmentSlot>();
    if (SlotItem)
        _supportedBodyType = SlotItem->ItemBodyType();
}

bool DropZonePlayerItemArmor::IsNeedHandleDrag(const Cards::CardBase* card) const
{
    const auto* armor = dynamic_cast<const Cards::CardArmor*>(card);
    // The slot learns its body part when its window sets it up, which may come after this zone started.
    const auto bodyType = SlotItem ? SlotItem->ItemBodyType() : _supportedBodyType;
    return armor && armor->ArmorConfig() && bodyType != GlobalEnums::CardBodyType::None &&
           armor->ArmorConfig()->body_type == bodyType;
}

void DropZonePlayerItemArmor::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    const bool isUsable = IsNeedHandleDrag(CardOf(signal.DraggableCardController));
    if (isUsable && _slotParts.VisualDoubled)
        _slotParts.VisualDoubled->ShowSelection(GlobalEnums::CardType::Armor);
    SetHitArea(isUsable);
    if (_slotParts.ButtonImage)
        _slotParts.ButtonImage->SetRaycastTarget(isUsable);
}

void DropZonePlayerItemArmor::OnCardEndDrag()
{
    SetHitArea(false);
    if (_slotParts.ButtonImage)
        _slotParts.ButtonImage->SetRaycastTarget(true);
    if (_slotParts.VisualDoubled)
        _slotParts.VisualDoubled->HideSelection();
}

void DropZonePlayerItemArmor::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    Cards::CardBase* card = DroppedCard();
    if (!card)
        return;
    // Armour for another body part changes nothing here.
    if (!IsNeedHandleDrag(card) || !PlayerCards)
    {
        RefuseDraggedCard();
        return;
    }
    Player::PlayerCards::BlockingCards blocking;
    std::string message;
    const bool isAdded = PlayerCards->TryAddEquipment(card, blocking, message);
    // One piece is worn per body part: only the first blocker leaves.
    if (blocking.size() > 1)
        blocking.resize(1);
    FinishSlotEquip(isAdded, std::move(blocking), message,
                    [this, card](std::size_t) { return PlayerCards->ChangeEquipment(card); });
}

} // namespace Cindervault::GameLogic
