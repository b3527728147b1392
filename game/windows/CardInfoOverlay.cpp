/*
 * Fills an enlarged card for the given id and plays it in and out. Show and Hide both lock the
 * back button first, and Show unlocks it only after its animation has ended, so a press cannot
 * start Hide halfway through opening.
 */
#include "game/windows/CardInfoOverlay.h"

#include "engine/scene/GameObject.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void CardInfoOverlay::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BackButton.Get(), *this, &CardInfoOverlay::Hide);
}

Engine::Task<void> CardInfoOverlay::Show(int cardId)
{
    // The overlay can go away during a wait, so self is tested before its parts are used again.
    Engine::Ref<CardInfoOverlay> self(this);
    Object().SetActive(true);
    if (_parts.BackButton)
        _parts.BackButton->SetInteractable(false);
    if (_parts.Card)
        co_await _parts.Card->Initialize(cardId, nullptr);
    if (self && _parts.Animation)
        co_await _parts.Animation->AnimationIn();
    if (self && _parts.BackButton)
        _parts.BackButton->SetInteractable(true);
}

Engine::Task<void> CardInfoOverlay::Hide()
{
    Engine::Ref<CardInfoOverlay> self(this);
    if (_parts.BackButton)
        _parts.BackButton->SetInteractable(false);
    if (_parts.Card)
        _parts.Card->ResetToDefault(false);
    if (_parts.Animation)
        co_await _parts.Animation->AnimationOut();
    if (self)
        Object().SetActive(false);
}

} // namespace Cindervault::UI
