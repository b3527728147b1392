/*
 * Declares the armour version of a sheet slot, which adds a body part and a set of empty looks to
 * the shared slot behaviour. The looks are handed over before Initialize, which picks the one to
 * show; refreshing, clicking and unequipping stay in the base class.
 */
#pragma once

#include "game/windows/PlayerWindowTabItemBase.h"

#include <map>

namespace Cindervault::Libraries
{
class ArmorImagesLibrary;
}

namespace Cindervault::UI
{

// A body part's slot: the armour worn there, or that body part's empty look.
class PlayerWindowTabItemArmor : public PlayerWindowTabItemBase
{
public:
    // Replaces the whole map and switches nothing by itself, so looks set after Initialize would
    // keep whatever active state they came with.
    void SetEmptyImages(std::map<GlobalEnums::CardBodyType, Engine::Ref<Engine::GameObject>> images)
    {
        _emptyImagesByBodyType = std::move(images);
    }
    void Inject(Engine::Container& container) override;
    void Initialize(SlotValue value, ClickCallback clickCallback) override;
    GlobalEnums::CardType SlotCardType() const override { return GlobalEnums::CardType::Armor; }
    GlobalEnums::CardBodyType ItemBodyType() const override { return _itemBodyType; }

protected:
    std::shared_ptr<SaveLoadLogic::CardSaveData> EquippedRecord() const override;
    const Storages::Datas::CardConfigData* ConfigOf(const SaveLoadLogic::CardSaveData& record) const override;
    Engine::Task<std::optional<Engine::Sprite>> LoadIcon(std::string imageKey) override;

private:
    std::map<GlobalEnums::CardBodyType, Engine::Ref<Engine::GameObject>> _emptyImagesByBodyType;
    // Stays None until Initialize receives a body part, and is the key used to look up the worn
    // armour.
    GlobalEnums::CardBodyType _itemBodyType = GlobalEnums::CardBodyType::None;
    Libraries::ArmorImagesLibrary* _armorImagesLibrary = nullptr;
};

} // namespace Cindervault::UI
