#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/windows/IEquipmentReplaceWindowItemContainer.h"

#include <memory>

namespace Engine
{
class SignalBus;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::GameLogic
{
class DragAndDropManager;
class DropZoneController;
} // namespace Cindervault::GameLogic
namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
}
namespace Cindervault::GameLogic::Player
{
class PlayerCards;
}
namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::UI
{

// The steps both containers take: the backpack's room, equipping, the new card leaving the zone that still
// counts it, the blocking cards going to the backpack and the zone change told to everyone.
class EquipmentReplaceWindowItemContainerBase : public Engine::Component,
                                                public Installers::ISceneInjectable,
                                                public IEquipmentReplaceWindowItemContainer
{
public:
    void Inject(Engine::Container& container) override;

protected:
    GameLogic::DropZoneController* Backpack() const;
    static GlobalEnums::DropZoneType InitialZoneType(const GameLogic::Cards::CardBase& card);
    static bool IsFromBackpack(const GameLogic::Cards::CardBase& card)
    {
        return InitialZoneType(card) == GlobalEnums::DropZoneType::Backpack;
    }
    // Whether the backpack takes this many more cards; says why not when it does not.
    bool HasBackpackRoom(int places) const;
    bool Equip(GameLogic::Cards::CardBase& card, GlobalEnums::DirectionType handArrangement);
    // The new card was put back where it came from, which counts it: it leaves that count before it goes
    // back to the pool, whatever the zone, so the zone never reports itself full with a card that is gone.
    void LeaveInitialZone(GameLogic::Cards::CardBase& card);
    void SpawnToBackpack(const SaveLoadLogic::CardSaveData& saveData);
    void ReturnCardAndFireZoneChanged(GameLogic::Cards::CardBase& card, GlobalEnums::DropZoneType target);

private:
    GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    GameLogic::Cards::CardsPoolManager* _cardsPool = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
};

} // namespace Cindervault::UI
