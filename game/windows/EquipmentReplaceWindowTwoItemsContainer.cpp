/*
 * Replaces the weapons in both hands with a new card, sending the old ones to the backpack or
 * dropping them. Initialize has to succeed first: it fills the two views and fixes whether the
 * player picks one hand or loses both weapons. Clicks then move the selection, which both actions
 * read through EquipOverHands to choose the hand. Each action equips first and touches the card's
 * old zone only after that succeeded.
 */
#include "game/windows/EquipmentReplaceWindowTwoItemsContainer.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "game/battle/cards/CardBase.h"

namespace Cindervault::UI
{

using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;

bool EquipmentReplaceWindowTwoItemsContainer::Initialize(const CardsList& blockingCards, bool isSelectable)
{
    _isSelectable = isSelectable;
    _curSelectedItem = nullptr;
    // The first weapon goes to the right view, the second to the left one; anything else is skipped.
    EquipmentReplaceWindowItemWeapon* views[] = {_weaponRight.Get(), _weaponLeft.Get()};
    int found = 0;
    for (const auto& blocking : blockingCards)
    {
        // The cast gives null for other kinds of card, and those don't count towards the two
        // weapons.
        auto weapon = std::dynamic_pointer_cast<const SaveLoadLogic::WeaponCardSaveData>(blocking);
        if (!weapon)
            continue;
        if (EquipmentReplaceWindowItemWeapon* view = views[found])
        {
            Engine::Forget(view->SetupWeapon(std::move(weapon)));
            view->SetSelectable(isSelectable,
                                [this](EquipmentReplaceWindowItemWeapon& item) { OnItemClick(item); });
        }
        if (++found == 2)
            break;
    }
    if (found < 2)
    {
        // Both hands are needed to replace both hands: a record with fewer weapons is refused.
        Engine::Log::Error("[EquipmentReplaceWindow] Two weapons expected in the way, found {}", found);
        return false;
    }
    if (isSelectable && _weaponRight)
    {
        // OnItemClick clears both marks and records the item, so the mark on the default choice
        // has to be set after it.
        OnItemClick(*_weaponRight);
        _weaponRight->ChangeSelection(true);
    }
    return true;
}

void EquipmentReplaceWindowTwoItemsContainer::OnItemClick(EquipmentReplaceWindowItemWeapon& item)
{
    for (const auto& view : {_weaponLeft, _weaponRight})
        if (view)
            view->ChangeSelection(false);
    _curSelectedItem = &item;
}

bool EquipmentReplaceWindowTwoItemsContainer::EquipOverHands(GameLogic::Cards::CardBase& card)
{
    if (!_isSelectable)
        return Equip(card, DirectionType::None);
    // Anything but the left view counts as the right hand, matching the default selection.
    return Equip(card,
                 _curSelectedItem.Get() == _weaponLeft.Get() ? DirectionType::Left : DirectionType::Right);
}

bool EquipmentReplaceWindowTwoItemsContainer::OnMoveToBackPack(GameLogic::Cards::CardBase& card,
                                                               DirectionType)
{
    if (!_weaponLeft || !_weaponRight || !_weaponLeft->WeaponSaveData() || !_weaponRight->WeaponSaveData())
        return false;
    // One place for the selected weapon, two for both; a card from the backpack frees its own place.
    const int places = (_isSelectable ? 1 : 2) - (IsFromBackpack(card) ? 1 : 0);
    // A two-handed card from the backpack needs 2 - 1 = 1 place, a one-handed one 1 - 1 = 0.
    // Checking before equipping keeps a refusal free of side effects.
    if (!HasBackpackRoom(places))
        return false;
    if (!EquipOverHands(card))
        return false;
    // The card must leave its zone before the old weapons are spawned, because the count above
    // already treats its place as free.
    LeaveInitialZone(card);
    if (_isSelectable)
    {
        if (_curSelectedItem)
            SpawnToBackpack(*_curSelectedItem->WeaponSaveData());
    }
    else
    {
        SpawnToBackpack(*_weaponLeft->WeaponSaveData());
        SpawnToBackpack(*_weaponRight->WeaponSaveData());
    }
    ReturnCardAndFireZoneChanged(card, DropZoneType::Backpack);
    return true;
}

bool EquipmentReplaceWindowTwoItemsContainer::OnDiscard(GameLogic::Cards::CardBase& card, DirectionType)
{
    if (!EquipOverHands(card))
        return false;
    // Unlike the backpack path, nothing is spawned for the replaced weapons.
    LeaveInitialZone(card);
    ReturnCardAndFireZoneChanged(card, DropZoneType::None);
    return true;
}

} // namespace Cindervault::UI
