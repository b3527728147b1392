/*
 * Shows a list of card ids as pooled cards in a scrolling container. ShowWith clears the old
 * cards, spawns new ones in list order, and only then starts the window's own show, so the grid is
 * filled before it appears. _spawnedCards records what was borrowed; Hide and the next ShowWith
 * give it back through ClearCardsContainer. Inject must come first, though the UI manager and the
 * pool may be absent.
 */
#include "game/windows/PileCardsWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using GameLogic::Cards::CardBase;

void PileCardsWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CloseButton.Get(), *this, &PileCardsWindow::OnCloseClick);
}

void PileCardsWindow::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _cardsPool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
}

// Cards destroyed in the meantime are skipped, so the result can be shorter than the pile.
std::vector<CardBase*> PileCardsWindow::SpawnedCards() const
{
    std::vector<CardBase*> cards;
    for (const auto& card : _spawnedCards)
        if (card)
            cards.push_back(card.Get());
    return cards;
}

Engine::Task<void> PileCardsWindow::ShowWith(const PileCardsWindowArgs& args)
{
    ClearCardsContainer();
    if (_parts.TitleText)
        _parts.TitleText->SetText(_localization->GetText(args.TitleKey));
    if (_parts.InfoText)
        _parts.InfoText->SetText(_localization->GetText(args.InfoLabelKey));
    // The pile is the battle's live list: a draw or a reshuffle while the cards come in must neither
    // break the loop nor change what this window shows.
    const std::vector<int> cardsId = args.CardsId();
    Engine::Ref<PileCardsWindow> self(this);
    // Cards come one after another and each spawned one waits at least a frame, so a pile of 30
    // takes 30 frames or more before the window starts to show.
    for (const int cardId : cardsId)
    {
        co_await SpawnCardToContainer(cardId);
        if (!self)
            co_return;
    }
    if (_parts.EmptyText)
        _parts.EmptyText->SetActive(cardsId.empty());
    // The scroll position is a share of the content's height, so the layout gets a frame to take
    // in the cards before it is set.
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    if (_parts.Scroll)
        _parts.Scroll->SetVerticalNormalizedPosition(1);
    // Not awaited: ShowWith can end while the base show is still running.
    Engine::Forget(ShowBase());
}

Engine::Task<void> PileCardsWindow::SpawnCardToContainer(int cardId)
{
    if (!_cardsPool || !_parts.CardsContainer)
    {
        Engine::Log::Error("[PileCardsWindow] No card pool to show card {}", cardId);
        co_return;
    }
    Engine::Ref<PileCardsWindow> self(this);
    // Whatever the id stands for, the pool is asked for a Memory card; the id is applied later by
    // Initialize.
    CardBase* taken =
        co_await _cardsPool->GetCard<CardBase>(GlobalEnums::CardType::Memory, *_parts.CardsContainer);
    if (!taken)
        co_return;
    Engine::Ref<CardBase> card(taken);
    if (auto* draggable = card->Object().GetComponent<GameLogic::Cards::IDraggableCard>())
        draggable->SetDraggable(false);
    card->Object().Transform().SetLocalScale(_parts.CardScale);
    if (!self)
        co_return;
    _spawnedCards.push_back(card);
    // From here on only the card is used, so the card and not the window is checked after each
    // wait.
    co_await Engine::NextFrame();
    if (!card)
        co_return;
    // Hidden while Initialize fills it, so an unfinished face is not seen.
    card->Object().SetActive(false);
    co_await card->Initialize(cardId, nullptr);
    if (card)
        card->Object().SetActive(true);
}

void PileCardsWindow::ClearCardsContainer()
{
    // Without a pool SpawnCardToContainer adds nothing, so the list is then empty and clearing it
    // loses no card.
    for (const auto& card : _spawnedCards)
        if (card && _cardsPool)
            _cardsPool->ReturnCard(card.Get());
    _spawnedCards.clear();
    if (_parts.CardsContainer)
        Engine::LayoutRebuilder::ForceRebuildImmediate(_parts.CardsContainer->Transform());
}

Engine::Task<void> PileCardsWindow::Hide()
{
    Engine::Ref<PileCardsWindow> self(this);
    // The cards go back only after the base hide, so they stay in view while the window leaves.
    co_await UIWindow::Hide();
    if (self)
        ClearCardsContainer();
}

void PileCardsWindow::OnCloseClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(WindowType));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
