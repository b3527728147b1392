#pragma once

#include "engine/scene/Ref.h"
#include "game/windows/EquipmentReplaceWindowItemContainerBase.h"
#include "game/windows/EquipmentReplaceWindowItemWeapon.h"

#include <vector>

namespace Cindervault::UI
{

// Both hands in the way: a two-handed weapon replaces both, a one-handed one only the hand the player
// selects (the right one at first).
class EquipmentReplaceWindowTwoItemsContainer : public EquipmentReplaceWindowItemContainerBase
{
public:
    using CardsList = std::vector<std::shared_ptr<SaveLoadLogic::CardSaveData>>;

    void SetViews(EquipmentReplaceWindowItemWeapon& left, EquipmentReplaceWindowItemWeapon& right)
    {
        _weaponLeft = &left;
        _weaponRight = &right;
    }
    EquipmentReplaceWindowItemWeapon* WeaponLeft() const { return _weaponLeft.Get(); }
    EquipmentReplaceWindowItemWeapon* WeaponRight() const { return _weaponRight.Get(); }
    EquipmentReplaceWindowItemWeapon* SelectedItem() const { return _curSelectedItem.Get(); }
    // False when the cards held fewer than two weapons: the window then cannot replace both hands.
    bool Initialize(const CardsList& blockingCards, bool isSelectable);

    bool OnMoveToBackPack(GameLogic::Cards::CardBase& card,
                          GlobalEnums::DirectionType handArrangement) override;
    bool OnDiscard(GameLogic::Cards::CardBase& card, GlobalEnums::DirectionType handArrangement) override;

private:
    void OnItemClick(EquipmentReplaceWindowItemWeapon& item);
    bool EquipOverHands(GameLogic::Cards::CardBase& card);

    Engine::Ref<EquipmentReplaceWindowItemWeapon> _weaponLeft;
    Engine::Ref<EquipmentReplaceWindowItemWeapon> _weaponRight;
    Engine::Ref<EquipmentReplaceWindowItemWeapon> _curSelectedItem;
    bool _isSelectable = false;
};

} // namespace Cindervault::UI
