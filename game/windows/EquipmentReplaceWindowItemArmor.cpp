/*
 * Fills an armour view from the config row of a saved card: its own stat texts first, then the
 * shared texts and the picture through the base class.
 */
#include "game/windows/EquipmentReplaceWindowItemArmor.h"

#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/ArmorImagesLibrary.h"

namespace Cindervault::UI
{

void EquipmentReplaceWindowItemArmor::Inject(Engine::Container& container)
{
    EquipmentReplaceWindowItemBase::Inject(container);
    // May be null; ShowCommon then writes the texts and leaves the picture alone.
    _armorImagesLibrary = container.TryResolve<Libraries::ArmorImagesLibrary>();
}

Engine::Task<void>
EquipmentReplaceWindowItemArmor::SetupArmor(std::shared_ptr<const SaveLoadLogic::ArmorCardSaveData> saveData)
{
    // FindRow gives the base row type; the cast reaches the armour fields and turns a row of
    // another kind into null.
    const auto* row = dynamic_cast<const Storages::Datas::CardArmorConfigData*>(
        FindRow(GlobalEnums::CardType::Armor, saveData->CardId));
    if (!row)
        co_return;
    // A def of "12" is written as "+12".
    Write(_parts.DefText, "+" + row->def);
    Write(_parts.HpText, "+" + row->hp);
    Write(_parts.BodyTypeText, Localization->GetTextByEnum(row->body_type));
    co_await ShowCommon(*row, row->rarity_type, row->player_class, _armorImagesLibrary);
}

} // namespace Cindervault::UI
