#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

namespace Engine
{
class SignalBus;
}
namespace Cindervault::Dungeon
{
class MapController;
}

namespace Cindervault::UI
{

class UIManager;

// The map of the current level over the whole screen, opened on the current room. Its grid is built once
// when the window first starts and again on every level change; each show only marks it again.
class MapWindow : public UIWindow
{
public:
    struct Parts
    {
        Engine::Ref<Dungeon::MapController> MapController;
        Engine::Ref<Engine::Button> BackButton;
        // What the show animation scales.
        Engine::Ref<Engine::GameObject> Content;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    void InitializeMapController();
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBackClick();

    Parts _parts;
    bool _isInitialized = false;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
