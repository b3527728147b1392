#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/zones/IPlayerEquipmentSlot.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
namespace Datas
{
struct CardConfigData;
}
} // namespace Cindervault::Storages
namespace Cindervault::SaveLoadLogic
{
struct CardSaveData;
}
namespace Cindervault::GameLogic
{
class DragAndDropManager;
namespace Player
{
class PlayerCards;
}
} // namespace Cindervault::GameLogic
namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::UI
{

// One slot of the hero sheet: a hand or a body part, empty or showing what is worn there. A tap opens the
// item popup; the popup takes the item off into the backpack or throws it away.
class PlayerWindowTabItemBase : public Engine::Component,
                                public Installers::ISceneInjectable,
                                public GameLogic::IPlayerEquipmentSlot
{
public:
    using SlotValue = std::variant<GlobalEnums::DirectionType, GlobalEnums::CardBodyType>;
    using ClickCallback = std::function<void(PlayerWindowTabItemBase&)>;

    struct Parts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::GameObject> EnabledState;
        Engine::Ref<Engine::GameObject> DisabledState;
        Engine::Ref<Engine::Image> ItemIcon;
        float PopupOffsetY = 0;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    virtual void Initialize(SlotValue value, ClickCallback clickCallback);
    Engine::Task<void> UpdateItem() override;
    GlobalEnums::DirectionType HandSide() const override { return GlobalEnums::DirectionType::None; }
    GlobalEnums::CardBodyType ItemBodyType() const override { return GlobalEnums::CardBodyType::None; }

    void OnItemClick();
    void Unequip();
    void Discard();

    // Where the popup stands for this slot: above its middle.
    Engine::Vec2 PopupPosition() const;
    const std::shared_ptr<SaveLoadLogic::CardSaveData>& CurSaveData() const { return _curSaveData; }
    const Storages::Datas::CardConfigData* ItemConfig() const { return _itemConfig; }

protected:
    // The record worn in this slot, or none.
    virtual std::shared_ptr<SaveLoadLogic::CardSaveData> EquippedRecord() const = 0;
    // The config of the record's card when it is of this slot's kind; none otherwise.
    virtual const Storages::Datas::CardConfigData*
    ConfigOf(const SaveLoadLogic::CardSaveData& record) const = 0;
    virtual Engine::Task<std::optional<Engine::Sprite>> LoadIcon(std::string imageKey) = 0;

    void StoreCallback(ClickCallback clickCallback) { _clickCallback = std::move(clickCallback); }
    void ShowEmpty();

    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    Storages::CardsConfigStorage* _cardsConfig = nullptr;

private:
    Parts _parts;
    ClickCallback _clickCallback;
    std::shared_ptr<SaveLoadLogic::CardSaveData> _curSaveData;
    const Storages::Datas::CardConfigData* _itemConfig = nullptr;
    // A later refresh wins over an icon still loading for an earlier one.
    std::uint64_t _updateRun = 0;

    GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
