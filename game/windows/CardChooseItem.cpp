/*
 * Keeps the state of one offered card and passes its taps on. A tap flips the selection first and
 * then tells the listener, which can therefore read the new state through IsSelected.
 */
#include "game/windows/CardChooseItem.h"

#include "engine/scene/GameObject.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void CardChooseItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CardButton.Get(), *this, &CardChooseItem::OnCardClick);
    BindClick(_parts.InfoButton.Get(), *this, &CardChooseItem::OnInfoClick);
}

void CardChooseItem::SetListeners(CardAction cardClicked, CardAction cardInfoClicked)
{
    _cardClicked = std::move(cardClicked);
    _cardInfoClicked = std::move(cardInfoClicked);
}

Engine::Task<void> CardChooseItem::Initialize(int cardId)
{
    _cardId = cardId;
    if (_parts.InfoButton)
        _parts.InfoButton->SetInteractable(false);
    ChangeSelection(false);
    // The item may be destroyed while the card loads, so the reference is checked before members
    // are touched again.
    Engine::Ref<CardChooseItem> self(this);
    if (_parts.Card)
        co_await _parts.Card->Initialize(cardId, nullptr);
    if (self && _parts.InfoButton)
        _parts.InfoButton->SetInteractable(true);
}

void CardChooseItem::ChangeSelection(bool isSelected)
{
    _isSelected = isSelected;
    if (_parts.Selection)
        _parts.Selection->SetActive(isSelected);
}

// Resets only the card view; the id and the selection stay until the next Initialize.
void CardChooseItem::ResetCard()
{
    if (_parts.Card)
        _parts.Card->ResetToDefault(false);
}

void CardChooseItem::OnCardClick()
{
    ChangeSelection(!_isSelected);
    // The listener is copied first, so it stays alive even if the call replaces the listeners.
    if (auto action = _cardClicked)
        action(_cardId);
}

void CardChooseItem::OnInfoClick()
{
    if (auto action = _cardInfoClicked)
        action(_cardId);
}

} // namespace Cindervault::UI
