/*
 * Declares the header of one inventory tab, which shows how full a container is and passes clicks
 * on to the tab controller. The scene hands over the visual parts and services through SetParts
 * and Inject, then the controller calls Initialize to tie the header to itself and to a zone type.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/zones/IBottomCardsPanelTabButton.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerCards;
class PlayerPerksManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::UI
{

// Declared rather than included, because the controller's header includes this one.
class BottomCardsPanelTabController;

// A tab header of the inventory strip: its title with the container's "(cards/capacity)", an opened and a
// closed look. Refreshing the title also applies the capacity perk's bonus slots to the container.
class BottomCardsPanelTabButton : public Engine::Component,
                                  public Installers::ISceneInjectable,
                                  public GameLogic::IBottomCardsPanelTabButton
{
public:
    // OpenedState and ClosedState are shown in turn. TextKey names the localized title, whose
    // "{0}" is replaced by the counts.
    struct Parts
    {
        Engine::Ref<Engine::Button> ClosedStateButton;
        Engine::Ref<Engine::GameObject> OpenedState;
        Engine::Ref<Engine::GameObject> ClosedState;
        Engine::Ref<Engine::Text> TabText;
        std::string TextKey;
    };

    void SetParts(Parts parts);
    void Inject(Engine::Container& container) override;

    void Initialize(BottomCardsPanelTabController& controller, GlobalEnums::DropZoneType dropZoneType);
    void UpdateCardsCount();
    void ChangeButtonState(bool isOpen);
    bool IsOpened() const;
    GlobalEnums::DropZoneType TabDropZoneType() const override { return _dropZoneType; }
    Engine::Text* TabText() const { return _parts.TabText.Get(); }
    const Parts& GetParts() const { return _parts; }

protected:
    // The language handler captures this, so it has to be dropped with the component.
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    Parts _parts;
    // Empty until Initialize; the click handler checks it before use.
    Engine::Ref<BottomCardsPanelTabController> _tabController;
    // While this is None, UpdateCardsCount returns without touching the title or the save.
    GlobalEnums::DropZoneType _dropZoneType = GlobalEnums::DropZoneType::None;

    // The service pointers are borrowed from the container and stay null until Inject.
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    const GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
