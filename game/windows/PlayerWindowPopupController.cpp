/*
 * Opens, moves and closes the item popup of the hero sheet. Show offers the tapped slot item to
 * every state; a state that accepts it fills in its content and calls back SetPosition, while the
 * others hide theirs. Hide is the one way to close, shared by the close button, the start of a
 * card drag and a second tap on the same item.
 */
#include "game/windows/PlayerWindowPopupController.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/PlayerWindowPopupState.h"
#include "game/windows/PlayerWindowTabItemBase.h"

namespace Cindervault::UI
{

void PlayerWindowPopupController::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.PopupCloseBtn.Get(), *this, &PlayerWindowPopupController::Hide);
    // Starts closed, whatever active state the objects were built with.
    Hide();
}

void PlayerWindowPopupController::Inject(Engine::Container& container)
{
    auto& bus = container.Resolve<Engine::SignalBus>();
    _dragSubscription = bus.SubscribeScoped<GameEvents::CardBeginDragSignal>([this] { Hide(); });
}

void PlayerWindowPopupController::OnDestroy()
{
    // Ends the drag signal before the component goes away, since its handler captures this.
    _dragSubscription.Reset();
}

bool PlayerWindowPopupController::IsOpen() const
{
    return _parts.Popup && _parts.Popup->ActiveSelf();
}

void PlayerWindowPopupController::Show(PlayerWindowTabItemBase& item)
{
    // IsOpen is checked as well as the item, so a tap reopens a popup that was deactivated without
    // going through Hide.
    if (_curItem == &item && IsOpen())
    {
        Hide();
        return;
    }
    _curItem = &item;
    for (const auto& state : _parts.States)
        if (state)
            state->Setup(item);
    if (_parts.Popup)
        _parts.Popup->SetActive(true);
    // The close button is switched separately from the popup object, here and in Hide, so the two
    // calls have to stay paired.
    if (_parts.PopupCloseBtn)
        _parts.PopupCloseBtn->Object().SetActive(true);
}

void PlayerWindowPopupController::Hide()
{
    if (_parts.Popup)
        _parts.Popup->SetActive(false);
    if (_parts.PopupCloseBtn)
        _parts.PopupCloseBtn->Object().SetActive(false);
    _curItem = nullptr;
}

void PlayerWindowPopupController::SetPosition(Engine::Vec2 worldPosition)
{
    if (_parts.Popup)
        _parts.Popup->Transform().SetWorldPosition(worldPosition);
}

} // namespace Cindervault::UI
