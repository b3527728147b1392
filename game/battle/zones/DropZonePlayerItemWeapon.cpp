#include "game/battle/zones/DropZonePlayerItemWeapon.h"

#include "game/battle/cards/CardWeapon.h"
#include "game/battle/zones/IPlayerEquipmentSlot.h"

namespace Cindervault::GameLogic
{

void DropZonePlayerItemWeapon::SetUpZone()
{
    DropZonePlayerController::SetUpZone();
    SubscribeSlotRefresh(GlobalEnums::CardType::Weapon);
}

void DropZonePlayerItemWeapon::Start()
{
    // On the slot itself, or on the cover the slot's window lays over it.
    SlotItem = Object().GetComponentInParent<IPlayerEquipmentSlot>();
    if (SlotItem)
        _handSide = SlotItem->HandSide();
}

bool DropZonePlayerItemWeapon::IsNeedHandleDrag(const Cards::CardBase* card) const
{
    return dynamic_cast<const Cards::CardWeapon*>(card) != nullptr;
}

void DropZonePlayerItemWeapon::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    Cards::CardBase* card = DroppedCard();
    if (!card)
        return;
    // The slot learns its hand when its window sets it up, which may come after this zone started.
    if (SlotItem)
        _handSide = SlotItem->HandSide();
    if (!IsNeedHandleDrag(card) || !PlayerCards)
    {
        RefuseDraggedCard();
        return;
    }
    Player::PlayerCards::BlockingCards blocking;
    std::string message;
    const bool isAdded = PlayerCards->TryAddWeaponByHand(card, _handSide, blocking, message);
    // One weapon leaves the hand it held; two one-handed ones leave for a two-handed one, or the reverse.
    FinishSlotEquip(isAdded, std::move(blocking), message,
                    [this, card](std::size_t leaving)
                    {
                        return leaving == 1 ? PlayerCards->ChangeWeaponByHand(card, _handSide)
                                            : PlayerCards->ChangeEquipment(card);
                    });
}

} // namespace Cindervault::GameLogic
