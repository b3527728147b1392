#include "game/hud/BattleCardsTurn.h"

#include "engine/async/Async.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/signals/CardSignals.h"

#include <algorithm>
#include <functional>

namespace Cindervault::UI
{

namespace
{

void EraseFirst(std::vector<int>& list, int id)
{
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end())
        list.erase(it);
}

template <typename F> void Call(const F& hook)
{
    if (hook)
        hook();
}
template <typename F, typename A> void Call(const F& hook, A argument)
{
    if (hook)
        hook(argument);
}

} // namespace

BattleCardsTurn::BattleCardsTurn(GameLogic::DropZoneBattleCards& zone, Hooks hooks, float cardShuffleTime)
    : _zone(&zone), _hooks(std::move(hooks)), _cardShuffleTime(cardShuffleTime)
{
}

BattleCardsTurn::~BattleCardsTurn()
{
    _alive.reset();
    // Flows waiting on a draw or a reshuffle end here, touching nothing of this object.
    _draws->Cancel();
}

void BattleCardsTurn::Refresh() const
{
    Call(_hooks.RefreshPileTexts);
}

std::vector<int> BattleCardsTurn::AllIds() const
{
    std::vector<int> all;
    for (const auto* list : {&_currentDrawPileCardsId, &_currentDiscardPileCardsId, &_currentCardsId,
                             &_usedConsumableCardsId, &_shuffleHeld})
        all.insert(all.end(), list->begin(), list->end());
    std::sort(all.begin(), all.end());
    return all;
}

void BattleCardsTurn::PrepareShow(const std::vector<int>& deck)
{
    if (!_isPlayerTurnStarted)
    {
        if (auto* zone = _zone.Get())
            zone->ResetCards();
        _currentDiscardPileCardsId.clear();
        _currentDrawPileCardsId = deck;
    }
    Refresh();
}

Engine::Task<void> BattleCardsTurn::StartPlayerTurn()
{
    // One turn start at a time: a second monster turn end while a turn runs or starts draws nothing.
    if (_isPlayerTurnStarted || _isTurnStarting)
        co_return;
    _isTurnStarting = true;
    std::weak_ptr<bool> alive = _alive;
    Call(_hooks.SwitchSavingOff);
    _isPlayerTurnStarted = true;
    Call(_hooks.ShowEnemyTurnLabel, false);
    Call(_hooks.SetButtonsLocked, true);
    // The hand is empty when a turn starts; a card that landed after the last turn ended goes back to the
    // pool.
    if (auto* zone = _zone.Get())
        zone->ResetCards();
    Call(_hooks.RefillAttributes);
    const auto draws = _draws;
    for (int draw = 0; draw < 3; ++draw)
    {
        co_await SpawnNextCardToContainer(draws->Token());
        if (alive.expired())
            co_return;
    }
    _isTurnStarting = false;
    // A turn ended or a battle reset meanwhile keeps the buttons as it left them.
    if (!draws->IsCancellationRequested())
        Call(_hooks.SetButtonsLocked, false);
}

Engine::Task<void> BattleCardsTurn::SpawnNextCardToContainer(Engine::CancellationToken token)
{
    if (token.IsCancellationRequested())
        co_return;
    std::weak_ptr<bool> alive = _alive;
    // A draw that finds a reshuffle under way waits for it rather than shuffling the same pile twice.
    if (_isShuffling)
    {
        // Named, not a temporary of the await: g++ 12 destroys such a temporary twice, and each time the
        // closure's copy of `alive` took one weak count too many from the turn's own handle.
        std::function<bool()> isShuffling = [alive, this] { return !alive.expired() && _isShuffling; };
        co_await Engine::WaitWhile(isShuffling);
        if (alive.expired() || token.IsCancellationRequested())
            co_return;
    }
    if (_currentDrawPileCardsId.empty())
    {
        co_await PlayPileCardShuffleAnimation(token);
        if (alive.expired() || token.IsCancellationRequested())
            co_return;
    }
    // Both piles empty (a deck smaller than the hand, or consumables played until nothing is left): this
    // draw is skipped and the turn goes on.
    if (_currentDrawPileCardsId.empty())
        co_return;
    const int index = Utils::RandomizationExtensions::RandomIndex(_currentDrawPileCardsId);
    const int cardId = _currentDrawPileCardsId[static_cast<std::size_t>(index)];
    EraseFirst(_currentDrawPileCardsId, cardId);
    _currentCardsId.push_back(cardId);
    Call(_hooks.PlayCardPick);
    Refresh();
    if (token.IsCancellationRequested() || !_zone)
        co_return;
    GameLogic::Cards::CardBase* card = co_await _zone->SpawnCard(GlobalEnums::CardType::Memory, cardId);
    if (alive.expired())
        co_return;
    // A card that was on its way when the turn ended lands in a slot the discard has emptied: it goes the
    // way of the others at once, so nothing stands in the slots through the monster's turn. (Destroying the
    // view here would pull it from under its own entrance animation.)
    if (token.IsCancellationRequested() && card && _zone && !_isPlayerTurnStarted)
        card->Object().SetActive(false);
}

Engine::Task<void> BattleCardsTurn::PlayPileCardShuffleAnimation(Engine::CancellationToken token)
{
    const std::size_t count = _currentDiscardPileCardsId.size();
    if (count == 0)
        co_return;
    std::weak_ptr<bool> alive = _alive;
    const float step = _cardShuffleTime / static_cast<float>(count);
    _isShuffling = true;
    Call(_hooks.SetShuffleAnimationActive, true);
    Call(_hooks.PlayCardsShuffle);
    while (!_currentDiscardPileCardsId.empty())
    {
        const int cardId = _currentDiscardPileCardsId.front();
        _currentDiscardPileCardsId.erase(_currentDiscardPileCardsId.begin());
        _shuffleHeld.assign(1, cardId);
        Call(_hooks.RestartShuffleAnimation, step);
        Refresh();
        bool isCancelled = false;
        try
        {
            co_await Engine::Delay(step, token);
        }
        catch (const Engine::OperationCanceled&)
        {
            isCancelled = true;
        }
        if (alive.expired())
            co_return;
        // Laid on the draw pile whether the wait ran out or was cut short: no id is ever lost.
        _shuffleHeld.clear();
        _currentDrawPileCardsId.push_back(cardId);
        Refresh();
        if (isCancelled)
            break;
    }
    Call(_hooks.SetShuffleAnimationActive, false);
    _isShuffling = false;
}

void BattleCardsTurn::OnCardLeftHand(int cardId)
{
    if (_hooks.IsConsumable && _hooks.IsConsumable(cardId))
        _usedConsumableCardsId.push_back(cardId);
    else
        _currentDiscardPileCardsId.push_back(cardId);
    EraseFirst(_currentCardsId, cardId);
    Engine::Forget(DrawAfterCardLeft(_draws->Token()));
}

Engine::Task<void> BattleCardsTurn::DrawAfterCardLeft(Engine::CancellationToken token)
{
    // The slots hear of the same move and free the card's slot; whichever of us hears first, the
    // replacement is drawn once the slot is free.
    std::weak_ptr<bool> alive = _alive;
    co_await Engine::NextFrame();
    if (!alive.expired())
        co_await SpawnNextCardToContainer(token);
}

void BattleCardsTurn::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    using GlobalEnums::DropZoneType;
    if (signal.InitialZoneType != DropZoneType::BattleCards ||
        signal.DropZoneType == DropZoneType::BattleCards)
        return;
    if (const auto* card = GameLogic::CardOf(signal.CardController))
        OnCardLeftHand(card->CardId());
}

Engine::Task<void> BattleCardsTurn::EndTurn()
{
    std::weak_ptr<bool> alive = _alive;
    _isPlayerTurnStarted = false;
    Call(_hooks.SetButtonsLocked, true);
    // Draws still pending (a played card's replacement, a reshuffle) must not reach into the monster's turn.
    std::exchange(_draws, std::make_shared<Engine::CancellationSource>())->Cancel();
    if (auto* zone = _zone.Get())
        co_await zone->DiscardAllCardsAsync();
    if (alive.expired())
        co_return;
    _currentDiscardPileCardsId.insert(_currentDiscardPileCardsId.end(), _currentCardsId.begin(),
                                      _currentCardsId.end());
    _currentCardsId.clear();
    Refresh();
    Call(_hooks.ShowEnemyTurnLabel, true);
    Call(_hooks.FirePlayerTurnEnded);
}

void BattleCardsTurn::OnMonsterTurnEnded()
{
    Engine::Forget(StartPlayerTurn());
}

Engine::Task<void> BattleCardsTurn::ResetBattle()
{
    std::weak_ptr<bool> alive = _alive;
    Call(_hooks.SetButtonsLocked, true);
    std::exchange(_draws, std::make_shared<Engine::CancellationSource>())->Cancel();
    if (auto* zone = _zone.Get())
        co_await zone->DiscardAllCardsAsync();
    if (alive.expired())
        co_return;
    for (auto* list : {&_currentCardsId, &_currentDiscardPileCardsId, &_usedConsumableCardsId})
    {
        _currentDrawPileCardsId.insert(_currentDrawPileCardsId.end(), list->begin(), list->end());
        list->clear();
    }
    Call(_hooks.SetButtonsLocked, false);
    _isPlayerTurnStarted = false;
    _isTurnStarting = false;
    Refresh();
}

} // namespace Cindervault::UI
