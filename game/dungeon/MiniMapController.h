#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/ui/Button.h"
#include "game/dungeon/IMiniMap.h"
#include "game/dungeon/MapController.h"

namespace Engine
{
class SignalBus;
}
namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Dungeon
{

// The room screen's corner map: it follows the walk (the room entered turns current, the one left passed,
// the neighbours that lead back to the new room appear) and a tap on it opens the whole map.
class MiniMapController : public MapController, public IMiniMap
{
public:
    void Initialize() override { MapController::Initialize(); }
    void SetMapButtonInteractable(bool isInteractable) override { SetInteractable(isInteractable); }
    void SetMapButton(Engine::Button* button);
    Engine::Button* MapButton() const { return _mapButton.Get(); }
    void Inject(Engine::Container& container) override;

    void OnRoomChanged();
    void RefreshInvisibleRooms(const Storages::Datas::LevelRoomConfigData& levelRoomData,
                               const std::vector<int>& passedRooms);
    void OnMapButtonClick();
    void SetInteractable(bool isInteractable);

protected:
    void OnDestroy() override;

private:
    void Subscribe();

    Engine::Ref<Engine::Button> _mapButton;
    int _mapButtonListener = 0;
    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::Dungeon
