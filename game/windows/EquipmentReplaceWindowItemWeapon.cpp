/*
 * Fills a weapon view from its config row and, where the view is selectable, handles the tap that
 * marks it. The selection has no flag of its own: it is the active state of the Selection object,
 * which ChangeSelection sets and IsSelected reads.
 */
#include "game/windows/EquipmentReplaceWindowItemWeapon.h"

#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/WeaponImagesLibrary.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void EquipmentReplaceWindowItemWeapon::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // ItemBtn is optional, so Get may give null here.
    BindClick(_parts.ItemBtn.Get(), *this, &EquipmentReplaceWindowItemWeapon::OnItemClick);
}

void EquipmentReplaceWindowItemWeapon::Inject(Engine::Container& container)
{
    EquipmentReplaceWindowItemBase::Inject(container);
    _weaponImagesLibrary = container.TryResolve<Libraries::WeaponImagesLibrary>();
}

Engine::Task<void> EquipmentReplaceWindowItemWeapon::SetupWeapon(
    std::shared_ptr<const SaveLoadLogic::WeaponCardSaveData> saveData)
{
    const auto* row = dynamic_cast<const Storages::Datas::CardWeaponConfigData*>(
        FindRow(GlobalEnums::CardType::Weapon, saveData->CardId));
    if (!row)
        co_return;
    // Kept once its row is found, so an unknown id leaves the earlier data in place. Moving is
    // fine here, because row comes from the config and not from saveData.
    _weaponSaveData = std::move(saveData);
    Write(_parts.AtkText, "+" + row->atk);
    Write(_parts.HandTypeText, Localization->GetTextByEnum(row->hand_type));
    co_await ShowCommon(*row, row->rarity_type, row->player_class, _weaponImagesLibrary);
}

void EquipmentReplaceWindowItemWeapon::SetSelectable(
    bool isSelectable, std::function<void(EquipmentReplaceWindowItemWeapon&)> clickAction)
{
    // Dropping the action makes OnItemClick do nothing, even for a view whose button is missing.
    _clickAction = isSelectable ? std::move(clickAction) : nullptr;
    if (_parts.ItemBtn)
        _parts.ItemBtn->SetInteractable(isSelectable);
    // Turning selection on leaves the current mark as it is; the caller picks the first one.
    if (!isSelectable)
        ChangeSelection(false);
}

void EquipmentReplaceWindowItemWeapon::ChangeSelection(bool isSelected)
{
    if (_parts.Selection)
        _parts.Selection->SetActive(isSelected);
}

bool EquipmentReplaceWindowItemWeapon::IsSelected() const
{
    return _parts.Selection && _parts.Selection->ActiveSelf();
}

void EquipmentReplaceWindowItemWeapon::OnItemClick()
{
    if (!_clickAction)
        return;
    // The action runs before the mark, so one that clears the selection on all views still ends
    // with this view selected.
    _clickAction(*this);
    ChangeSelection(true);
}

} // namespace Cindervault::UI
