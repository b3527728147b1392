/*
 * Makes the base slot work for one hand: it finds the weapon held there, its config and its
 * picture. The base class's UpdateItem calls these lookups, which need Inject to have run and use
 * the hand stored by Initialize.
 */
#include "game/windows/PlayerWindowTabItemWeapon.h"

#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/libraries/WeaponImagesLibrary.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/save/PlayerCardsSaveData.h"

namespace Cindervault::UI
{

void PlayerWindowTabItemWeapon::Inject(Engine::Container& container)
{
    PlayerWindowTabItemBase::Inject(container);
    // The picture library may be absent; LoadIcon then returns no sprite instead of failing.
    _weaponImagesLibrary = container.TryResolve<Libraries::WeaponImagesLibrary>();
}

void PlayerWindowTabItemWeapon::Initialize(SlotValue value, ClickCallback clickCallback)
{
    StoreCallback(std::move(clickCallback));
    // A value holding a body part is ignored and the hand keeps its default, Right.
    if (const auto* side = std::get_if<GlobalEnums::DirectionType>(&value))
        _handSide = *side;
}

std::shared_ptr<SaveLoadLogic::CardSaveData> PlayerWindowTabItemWeapon::EquippedRecord() const
{
    const SaveLoadLogic::EquipmentSaveData& equipment = _playerCards->GetEquipmentSaveData();
    // Right reads the right-hand record and any other direction, None included, reads the
    // left-hand one.
    return _handSide == GlobalEnums::DirectionType::Right ? equipment.RightHandWeapon
                                                          : equipment.LeftHandWeapon;
}

const Storages::Datas::CardConfigData*
PlayerWindowTabItemWeapon::ConfigOf(const SaveLoadLogic::CardSaveData& record) const
{
    return _cardsConfig->GetCardConfig<Storages::Datas::CardWeaponConfigData>(GlobalEnums::CardType::Weapon,
                                                                              record.CardId);
}

Engine::Task<std::optional<Engine::Sprite>> PlayerWindowTabItemWeapon::LoadIcon(std::string imageKey)
{
    if (!_weaponImagesLibrary)
        co_return std::nullopt;
    co_return co_await _weaponImagesLibrary->GetCardImageById(std::move(imageKey));
}

} // namespace Cindervault::UI
