/*
 * Declares the weapon version of a sheet slot, which adds a hand to the shared slot behaviour and
 * supplies the weapon record, config and picture the base class asks for.
 */
#pragma once

#include "game/windows/PlayerWindowTabItemBase.h"

namespace Cindervault::Libraries
{
class WeaponImagesLibrary;
}

namespace Cindervault::UI
{

// A hand's slot: the weapon held in it (a two-handed weapon shows in both).
class PlayerWindowTabItemWeapon : public PlayerWindowTabItemBase
{
public:
    void Inject(Engine::Container& container) override;
    void Initialize(SlotValue value, ClickCallback clickCallback) override;
    GlobalEnums::CardType SlotCardType() const override { return GlobalEnums::CardType::Weapon; }
    GlobalEnums::DirectionType HandSide() const override { return _handSide; }

protected:
    std::shared_ptr<SaveLoadLogic::CardSaveData> EquippedRecord() const override;
    const Storages::Datas::CardConfigData* ConfigOf(const SaveLoadLogic::CardSaveData& record) const override;
    Engine::Task<std::optional<Engine::Sprite>> LoadIcon(std::string imageKey) override;

private:
    // Starts as Right, so a slot that has not been given a hand reads the right-hand weapon.
    // HandSide reports this same value to users of the slot.
    GlobalEnums::DirectionType _handSide = GlobalEnums::DirectionType::Right;
    Libraries::WeaponImagesLibrary* _weaponImagesLibrary = nullptr;
};

} // namespace Cindervault::UI
