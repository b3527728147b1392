/*
 * Keeps one equipment slot in step with the saved equipment and carries out taking an item off.
 * UpdateItem asks the derived class for the record, its config and its icon, and caches the first
 * two for the popup, Unequip and Discard. Both removal paths change the equipment first and then
 * call UpdateItem to redraw. Inject must run before any of this, because the services are used
 * without a null check.
 */
#include "game/windows/PlayerWindowTabItemBase.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void PlayerWindowTabItemBase::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.Button.Get(), *this, &PlayerWindowTabItemBase::OnItemClick);
}

void PlayerWindowTabItemBase::Inject(Engine::Container& container)
{
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _cardsConfig = &container.Resolve<Storages::CardsConfigStorage>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    // Drag and drop is optional here; without it Unequip finds no backpack and shows the
    // backpack-full message.
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
}

void PlayerWindowTabItemBase::Initialize(SlotValue, ClickCallback clickCallback)
{
    StoreCallback(std::move(clickCallback));
}

void PlayerWindowTabItemBase::OnItemClick()
{
    if (_clickCallback)
        _clickCallback(*this);
}

Engine::Vec2 PlayerWindowTabItemBase::PopupPosition() const
{
    const Engine::Vec2 position = Transform().WorldPosition();
    // Y grows downwards, so subtracting moves up: a slot at Y 500 with an offset of 170 gives 330.
    return {position.X, position.Y - _parts.PopupOffsetY};
}

void PlayerWindowTabItemBase::ShowEmpty()
{
    if (_parts.DisabledState)
        _parts.DisabledState->SetActive(true);
    if (_parts.EnabledState)
        _parts.EnabledState->SetActive(false);
}

Engine::Task<void> PlayerWindowTabItemBase::UpdateItem()
{
    // Numbers this refresh. If another one starts while the icon loads, the numbers differ after
    // the wait and this one stops without touching the visuals.
    const std::uint64_t run = ++_updateRun;
    std::shared_ptr<SaveLoadLogic::CardSaveData> record = EquippedRecord();
    ShowEmpty();
    if (!record)
    {
        _curSaveData = nullptr;
        _itemConfig = nullptr;
        co_return;
    }
    const Storages::Datas::CardConfigData* config = ConfigOf(*record);
    if (!config)
    {
        Engine::Log::Error("Trying to apply wrong config {}!", record->CardId);
        _curSaveData = nullptr;
        _itemConfig = nullptr;
        co_return;
    }
    // Record and config are stored before the icon is awaited, so the popup and the removal
    // methods can use them while the picture is still loading.
    _curSaveData = std::move(record);
    _itemConfig = config;
    Engine::Ref<PlayerWindowTabItemBase> self(this);
    const std::optional<Engine::Sprite> icon = co_await LoadIcon(config->image_key);
    if (!self || run != _updateRun)
        co_return;
    // Without a picture the sprite is left alone, yet the slot still switches to its worn look.
    if (_parts.ItemIcon && icon)
        _parts.ItemIcon->SetSprite(*icon);
    if (_parts.EnabledState)
        _parts.EnabledState->SetActive(true);
    if (_parts.DisabledState)
        _parts.DisabledState->SetActive(false);
}

void PlayerWindowTabItemBase::Unequip()
{
    if (!_curSaveData || !_itemConfig)
        return;
    GameLogic::DropZoneController* backpack =
        _dragAndDropManager ? _dragAndDropManager->GetDropZoneController(GlobalEnums::DropZoneType::Backpack)
                            : nullptr;
    // Room is checked before anything changes, so a full backpack leaves the item equipped.
    if (!backpack || !backpack->CanAddCard())
    {
        _overlayManager->ShowFloatingMessage(_localization->GetText("floating_message_backpack_full"));
        return;
    }
    Engine::Forget(backpack->SpawnCard(SlotCardType(), _itemConfig->id));
    // A local copy keeps the record alive through the removal, whatever happens to the member
    // meanwhile.
    const std::shared_ptr<SaveLoadLogic::CardSaveData> record = _curSaveData;
    _playerCards->RemoveEquipment(record.get());
    Engine::Forget(UpdateItem());
}

void PlayerWindowTabItemBase::Discard()
{
    if (!_curSaveData)
        return;
    const std::shared_ptr<SaveLoadLogic::CardSaveData> record = _curSaveData;
    _playerCards->RemoveEquipment(record.get());
    Engine::Forget(UpdateItem());
}

} // namespace Cindervault::UI
