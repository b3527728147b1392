/*
 * Supplies the steps by which a container swaps equipment: check the backpack's room, equip, take
 * the new card out of its old zone, spawn the replaced one into the backpack, then pool the new
 * card and announce the zone change. The derived container decides which steps run and in what
 * order. HasBackpackRoom and Equip can refuse, so they belong before the steps that alter zones or
 * the pool.
 */
#include "game/windows/EquipmentReplaceWindowItemContainerBase.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/PlayerCards.h"

namespace Cindervault::UI
{

using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;

namespace
{

// Null when the card has no controller or one of another type, so callers check before they read
// from it.
GameLogic::DraggableCardController* Controller(const GameLogic::Cards::CardBase& card)
{
    return dynamic_cast<GameLogic::DraggableCardController*>(card.DraggableController());
}

} // namespace

void EquipmentReplaceWindowItemContainerBase::Inject(Engine::Container& container)
{
    // The zones and the pool are the battle scene's; without them the window still shows what blocks.
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
    // Resolve is used for what equipping and messages need; those pointers are not checked later,
    // unlike the two optional ones.
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _cardsPool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
}

// Null without a drag and drop manager, so callers have to handle a missing backpack.
GameLogic::DropZoneController* EquipmentReplaceWindowItemContainerBase::Backpack() const
{
    return _dragAndDropManager ? _dragAndDropManager->GetDropZoneController(DropZoneType::Backpack) : nullptr;
}

DropZoneType EquipmentReplaceWindowItemContainerBase::InitialZoneType(const GameLogic::Cards::CardBase& card)
{
    // The drag names the zone the card was taken from; a card never dragged is still where it was made.
    if (const auto* controller = Controller(card);
        controller && controller->InitialDropZone != DropZoneType::None)
        return controller->InitialDropZone;
    // None when neither the controller nor the card names a zone.
    return card.InitialDropZone() ? card.InitialDropZone()->GetDropZoneType() : DropZoneType::None;
}

// With a maximum of 10 and 9 cards inside, one place passes (10 >= 10) and two do not (10 >= 11).
// Needing no place passes even without a backpack; needing one without a backpack counts as full
// and shows the message.
bool EquipmentReplaceWindowItemContainerBase::HasBackpackRoom(int places) const
{
    const GameLogic::DropZoneController* backpack = Backpack();
    if (places <= 0 || (backpack && backpack->MaxCardsAmount() >= backpack->CardsCount + places))
        return true;
    _overlayManager->ShowFloatingMessage(_localization->GetText("label_cant_unequip") + "\n" +
                                         _localization->GetText("floating_message_backpack_full"));
    return false;
}

// None sends the card through ChangeEquipment, a named hand through ChangeWeaponByHand. The caller
// has to stop on false, before it moves any card between zones.
bool EquipmentReplaceWindowItemContainerBase::Equip(GameLogic::Cards::CardBase& card,
                                                    DirectionType handArrangement)
{
    const bool isEquipped = handArrangement == DirectionType::None
                                ? _playerCards->ChangeEquipment(&card)
                                : _playerCards->ChangeWeaponByHand(&card, handArrangement);
    if (!isEquipped)
        Engine::Log::Error("[EquipmentReplaceWindow] Card {} could not be equipped; nothing changes",
                           card.CardId());
    return isEquipped;
}

void EquipmentReplaceWindowItemContainerBase::LeaveInitialZone(GameLogic::Cards::CardBase& card)
{
    if (!_dragAndDropManager)
        return;
    // The zone is worked out from the card itself, so this step comes before the card returns to
    // the pool.
    if (GameLogic::DropZoneController* zone =
            _dragAndDropManager->GetDropZoneController(InitialZoneType(card)))
        zone->RemoveCard();
}

// The replaced card exists just as save data here, so a card is spawned from its type and id. The
// spawn is not awaited.
void EquipmentReplaceWindowItemContainerBase::SpawnToBackpack(const SaveLoadLogic::CardSaveData& saveData)
{
    if (GameLogic::DropZoneController* backpack = Backpack())
        Engine::Forget(backpack->SpawnCard(saveData.CardType, saveData.CardId));
    else
        Engine::Log::Error("[EquipmentReplaceWindow] No backpack for card {}", saveData.CardId);
}

void EquipmentReplaceWindowItemContainerBase::ReturnCardAndFireZoneChanged(GameLogic::Cards::CardBase& card,
                                                                           DropZoneType target)
{
    // Zone and controller are read before ReturnCard, so the signal does not depend on what
    // pooling does to the card. The controller may be null, and the signal fires without a pool
    // too.
    const DropZoneType initial = InitialZoneType(card);
    GameLogic::DraggableCardController* controller = Controller(card);
    if (_cardsPool)
        _cardsPool->ReturnCard(&card);
    _signalBus->Fire(GameEvents::CardChangedZoneSignal(controller, initial, target));
}

} // namespace Cindervault::UI
