#include "game/windows/MapWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/dungeon/MapController.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

#include <functional>

namespace Cindervault::UI
{

void MapWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

void MapWindow::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

void MapWindow::Start()
{
    InitializeMapController();
    BindClick(_parts.BackButton.Get(), *this, &MapWindow::OnBackClick);
    _subscriptions.Clear();
    if (_signalBus)
        _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::LevelChangedSignal>(
            [this] { InitializeMapController(); }));
}

void MapWindow::OnDestroy()
{
    _subscriptions.Clear();
    UIWindow::OnDestroy();
}

void MapWindow::InitializeMapController()
{
    _isInitialized = false;
    if (_parts.MapController)
        _parts.MapController->Initialize();
    _isInitialized = true;
}

Engine::Task<void> MapWindow::Show(UIWindowArgsPtr args)
{
    Engine::Ref<MapWindow> self(this);
    Engine::CanvasGroup& group = CanvasGroup();
    if (!_isInitialized)
    {
        // The grid is built when the window object starts, and an object that stays switched off never
        // starts: bring it up unseen and untouchable until it has.
        group.SetAlpha(0);
        group.SetInteractable(false);
        Object().SetActive(true);
        // Named, not a temporary of the await: g++ 12 destroys such a temporary twice, and with it this Ref,
        // releasing the window's alive handle once too often (a later free of it corrupted the heap).
        std::function<bool()> isInitialized = [self] { return !self || self->_isInitialized; };
        co_await Engine::WaitUntil(isInitialized);
        if (!self)
            co_return;
    }
    group.SetAlpha(0);
    Object().SetActive(true);
    // Laid out at full size while unseen, so the current room can be scrolled to.
    if (_parts.Content)
        _parts.Content->Transform().SetLocalScale(1.0f);
    if (auto* map = _parts.MapController.Get())
    {
        map->RefreshAllItems();
        map->ScrollToItem(map->GetCurrentRoomItem(), 0);
    }
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    group.SetAlpha(1);
    if (_parts.Content)
        _parts.Content->Transform().SetLocalScale(0.0f);
    co_await UIWindow::Show(std::move(args));
}

void MapWindow::OnBackClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(WindowType));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
