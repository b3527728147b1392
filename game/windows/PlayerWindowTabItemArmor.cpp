/*
 * Makes the base slot work for one body part: it finds the armour worn there, its config and its
 * picture. The base class's UpdateItem calls these three lookups in that order, and they depend on
 * Inject having run and on the body part stored by Initialize.
 */
#include "game/windows/PlayerWindowTabItemArmor.h"

#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/save/PlayerCardsSaveData.h"

namespace Cindervault::UI
{

void PlayerWindowTabItemArmor::Inject(Engine::Container& container)
{
    PlayerWindowTabItemBase::Inject(container);
    // The picture library is optional; when it is missing, LoadIcon gives no sprite and the slot
    // still updates.
    _armorImagesLibrary = container.TryResolve<Libraries::ArmorImagesLibrary>();
}

void PlayerWindowTabItemArmor::Initialize(SlotValue value, ClickCallback clickCallback)
{
    StoreCallback(std::move(clickCallback));
    // A value holding a hand instead of a body part leaves the type at None and the empty looks
    // untouched, though the click callback is already stored.
    const auto* bodyType = std::get_if<GlobalEnums::CardBodyType>(&value);
    if (!bodyType)
        return;
    _itemBodyType = *bodyType;
    // Turns on the one look that matches and turns off the rest: for Boots, the Boots look shows
    // and the other seven stay hidden.
    for (const auto& [type, image] : _emptyImagesByBodyType)
        if (image)
            image->SetActive(type == _itemBodyType);
}

std::shared_ptr<SaveLoadLogic::CardSaveData> PlayerWindowTabItemArmor::EquippedRecord() const
{
    return SaveLoadLogic::EquipmentSaveDataExtensions::GetBodyTypeArmor(_playerCards->GetEquipmentSaveData(),
                                                                        _itemBodyType);
}

const Storages::Datas::CardConfigData*
PlayerWindowTabItemArmor::ConfigOf(const SaveLoadLogic::CardSaveData& record) const
{
    return _cardsConfig->GetCardConfig<Storages::Datas::CardArmorConfigData>(GlobalEnums::CardType::Armor,
                                                                             record.CardId);
}

Engine::Task<std::optional<Engine::Sprite>> PlayerWindowTabItemArmor::LoadIcon(std::string imageKey)
{
    if (!_armorImagesLibrary)
        co_return std::nullopt;
    co_return co_await _armorImagesLibrary->GetCardImageById(std::move(imageKey));
}

} // namespace Cindervault::UI
