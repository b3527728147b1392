/*
 * Pairs a weapon view with an armour view, of which one at most is shown, and implements the
 * container interface the window calls. SetViews comes first, then Initialize before each show,
 * then one of the two choices.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/windows/EquipmentReplaceWindowItemArmor.h"
#include "game/windows/EquipmentReplaceWindowItemContainerBase.h"
#include "game/windows/EquipmentReplaceWindowItemWeapon.h"

namespace Cindervault::UI
{

// One card in the way (armour, or a weapon blocked by one card): its view, and the two ways past it.
class EquipmentReplaceWindowOneItemContainer : public EquipmentReplaceWindowItemContainerBase
{
public:
    void SetViews(EquipmentReplaceWindowItemWeapon& weapon, EquipmentReplaceWindowItemArmor& armor)
    {
        _itemWeapon = &weapon;
        _itemArmor = &armor;
    }
    // Null until SetViews has run.
    EquipmentReplaceWindowItemWeapon* ItemWeapon() const { return _itemWeapon.Get(); }
    EquipmentReplaceWindowItemArmor* ItemArmor() const { return _itemArmor.Get(); }

    // A null saveData hides both views, and moving to the backpack then refuses.
    void Initialize(std::shared_ptr<const SaveLoadLogic::CardSaveData> saveData);

    // True means the new card was equipped; on false the zones and the pool are untouched.
    bool OnMoveToBackPack(GameLogic::Cards::CardBase& card,
                          GlobalEnums::DirectionType handArrangement) override;
    bool OnDiscard(GameLogic::Cards::CardBase& card, GlobalEnums::DirectionType handArrangement) override;

private:
    Engine::Ref<EquipmentReplaceWindowItemWeapon> _itemWeapon;
    Engine::Ref<EquipmentReplaceWindowItemArmor> _itemArmor;
    // Held as the base type, since spawning needs just the card type and id.
    std::shared_ptr<const SaveLoadLogic::CardSaveData> _curSaveData;
};

} // namespace Cindervault::UI
