#include "game/windows/MemoryCardInfoWindow.h"

#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void MemoryCardInfoWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BackButton.Get(), *this, &MemoryCardInfoWindow::Hide);
}

Engine::Task<void> MemoryCardInfoWindow::ShowWith(const MemoryCardInfoWindowArgs& args)
{
    if (_parts.Card)
    {
        co_await _parts.Card->Initialize(args.CardId, nullptr);
        // A picture of the card: a tap on it must not open another view, nor a drag lift it.
        if (auto* draggable = _parts.Card->DraggableController())
            draggable->SetDraggable(false);
    }
    co_await ShowBase();
}

Engine::Task<void> MemoryCardInfoWindow::Hide()
{
    // Drops the card's refresh subscriptions while the view waits for its next opening.
    if (_parts.Card)
        _parts.Card->ResetToDefault(false);
    co_await UIWindow::Hide();
}

} // namespace Cindervault::UI
