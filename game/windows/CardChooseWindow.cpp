/*
 * Runs the card choice from offer to deck. Show takes the offer from its arguments or draws one,
 * loads the slots one after another and only then starts the base window's show. A tap reaches
 * OnCardClicked through the slot's listener, and RefreshChooseButton then derives the button, the
 * replacement notice and the chosen id from the slots' selection. Choosing changes the player's
 * deck in place, skipping leaves it alone, and both end in Close. Inject has to run before Show,
 * which uses the resolved storages.
 */
#include "game/windows/CardChooseWindow.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/CardChooseWindowArgs.h"
#include "game/windows/CardChooseOffer.h"

#include <algorithm>

namespace Cindervault::UI
{

void CardChooseWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.SkipButton.Get(), *this, &CardChooseWindow::OnSkipButtonClicked);
    BindClick(_parts.ChooseButton.Get(), *this, &CardChooseWindow::OnChooseButtonClicked);
}

void CardChooseWindow::Inject(Engine::Container& container)
{
    _cardsConfig = &container.Resolve<Storages::CardsConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    // The one optional dependency: Close copes with a null manager, while the others are used
    // without a check.
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> CardChooseWindow::Show(UIWindowArgsPtr args)
{
    std::vector<int> offer;
    if (!args)
        offer = CardChooseOffer::RandomOffer(CardChooseOffer::Pool(*_cardsConfig, _playerProfile->Level()),
                                             _playerCards->DeckCardsId());
    else if (const auto* typed = dynamic_cast<const CardChooseWindowArgs*>(args.get()))
        offer = typed->CardsIdToChoose;
    else
    {
        LogWrongArgs(*this, args.get());
        co_return;
    }
    // A short list is a wrong record: the window stays hidden, so the monster's death goes on to its loot.
    if (offer.size() < CardChooseOffer::CardsToChooseCount ||
        _parts.Items.size() < CardChooseOffer::CardsToChooseCount)
    {
        Engine::Log::Error("[CardChooseWindow] Wrong args! {} cards to offer, {} needed", offer.size(),
                           CardChooseOffer::CardsToChooseCount);
        co_return;
    }

    // Each slot's loading can suspend this coroutine, and the window may be destroyed meanwhile.
    // The reference is tested after every await, before any member is used.
    Engine::Ref<CardChooseWindow> self(this);
    for (const auto& item : _parts.Items)
        if (item)
            item->SetListeners([this](int cardId) { OnCardClicked(cardId); },
                               [this](int cardId)
                               {
                                   if (_parts.InfoOverlay)
                                       Engine::Forget(_parts.InfoOverlay->Show(cardId));
                               });
    if (_parts.ChooseButton)
        _parts.ChooseButton->Setup(false, false);
    for (size_t slot = 0; slot < CardChooseOffer::CardsToChooseCount; ++slot)
    {
        if (_parts.Items[slot])
            co_await _parts.Items[slot]->Initialize(offer[slot]);
        if (!self)
            co_return;
    }
    // Read from the slots instead of assumed empty, since the listeners are already set while the
    // cards load.
    RefreshChooseButton();
    Engine::Forget(UIWindow::Show(std::move(args)));
}

Engine::Task<void> CardChooseWindow::Hide()
{
    // The listeners hold a plain pointer to this window, so they are cleared before the hide
    // begins; the next Show sets new ones.
    for (const auto& item : _parts.Items)
        if (item)
        {
            item->ResetCard();
            item->SetListeners({}, {});
        }
    return UIWindow::Hide();
}

// The tapped slot has already flipped its own mark. With slots 5, 7, 9 and 5 selected, a tap on 9
// leaves only 9 marked; a second tap on 9 leaves none.
void CardChooseWindow::OnCardClicked(int cardId)
{
    // Slots that show the same card keep their state.
    for (const auto& item : _parts.Items)
        if (item && item->CardId() != cardId)
            item->ChangeSelection(false);
    RefreshChooseButton();
}

void CardChooseWindow::RefreshChooseButton()
{
    const auto chosen = std::ranges::find_if(_parts.Items, [](const Engine::Ref<CardChooseItem>& item)
                                             { return item && item->IsSelected(); });
    if (chosen == _parts.Items.end())
    {
        if (_parts.ChooseButton)
            _parts.ChooseButton->ChangeState(false);
        if (_parts.CardReplacementContainer)
            _parts.CardReplacementContainer->SetActive(false);
        // The chosen id keeps its old value here, which is why OnChooseButtonClicked checks the
        // button before using it.
        return;
    }
    if (_parts.ChooseButton)
        _parts.ChooseButton->ChangeState(true);
    _chosenCardId = (*chosen)->CardId();
    const auto lower =
        CardChooseOffer::LowerLevelCardId(*_cardsConfig, _playerCards->DeckCardsId(), _chosenCardId);
    if (_parts.CardReplacementContainer)
        _parts.CardReplacementContainer->SetActive(lower.has_value());
    if (lower && _parts.CardReplacementText)
    {
        const auto* row = _cardsConfig->GetCardConfigById(GlobalEnums::CardType::Memory, *lower);
        // The card's name is looked up under its image key plus "_title". Without a config row the
        // name is empty and the level shown is 0.
        const std::string name = row ? _localization->GetText(row->image_key + "_title") : std::string();
        _parts.CardReplacementText->SetText(LocalizedFormat::Format(
            _localization->GetText(ReplacementTextKey), name, std::to_string(row ? row->level : 0)));
    }
}

void CardChooseWindow::OnChooseButtonClicked()
{
    if (!_parts.ChooseButton || !_parts.ChooseButton->IsEnabled())
        return;
    // A reference, so the edits below change the player's own deck.
    auto& deck = _playerCards->DeckCardsId();
    // The replaced card is looked up again in the deck as it is now. One copy at most is erased:
    // if card 9 replaces 8, {4, 8} becomes {4, 9}; with no lower card in the chain the deck grows
    // by one.
    if (const auto lower = CardChooseOffer::LowerLevelCardId(*_cardsConfig, deck, _chosenCardId))
        if (const auto found = std::ranges::find(deck, *lower); found != deck.end())
            deck.erase(found);
    deck.push_back(_chosenCardId);
    // A second tap before the window has gone takes nothing more.
    _parts.ChooseButton->ChangeState(false);
    Close();
}

void CardChooseWindow::OnSkipButtonClicked()
{
    Close();
}

// Hiding goes through the manager when there is one; otherwise the window hides itself. Neither
// task is awaited, so the click handlers return at once.
void CardChooseWindow::Close()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(WindowType));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
