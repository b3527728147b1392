#include "game/battle/zones/DropZoneBattleCards.h"

#include <algorithm>

#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

namespace
{

Engine::Tween MoveTo(Engine::RectTransform& transform, Engine::Vec2 target, double duration)
{
    Engine::RectTransform* t = &transform;
    return Engine::TweenManager::Current()
        .To<Engine::Vec2>([t] { return t->WorldPosition(); }, [t](Engine::Vec2 p) { t->SetWorldPosition(p); },
                          target, duration)
        .SetLink(transform.Object().LifetimeToken())
        .SetTarget(t);
}

} // namespace

void DropZoneBattleCards::SetUpZone()
{
    _changedZoneSubscription = SignalBus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal) { OnCardChangedZone(signal); });
}

void DropZoneBattleCards::OnDestroy()
{
    _changedZoneSubscription.Reset();
    DropZoneController::OnDestroy();
}

std::array<Cards::CardBase*, 3> DropZoneBattleCards::SlotCards() const
{
    return {_slots[0].Card.Get(), _slots[1].Card.Get(), _slots[2].Card.Get()};
}

Engine::RectTransform* DropZoneBattleCards::SlotPosition(std::size_t slot) const
{
    switch (slot)
    {
    case 0:
        return _positions.LeftCardPosition;
    case 1:
        return _positions.CenterCardPosition;
    default:
        return _positions.RightCardPosition;
    }
}

DropZoneBattleCards::Slot* DropZoneBattleCards::FindSlot(const Cards::CardBase* card)
{
    for (Slot& slot : _slots)
        if (card && slot.Card.Get() == card)
            return &slot;
    return nullptr;
}

void DropZoneBattleCards::AddCard(Engine::RectTransform& cardTransform)
{
    DropZoneController::AddCard(cardTransform);
    // The slot logic shows it again, at its slot.
    cardTransform.Object().SetActive(false);
}

Engine::Task<Cards::CardBase*> DropZoneBattleCards::SpawnCard(GlobalEnums::CardType cardType, int cardId)
{
    // The slot is taken before anything is awaited, so spawns under way never count on the same slot.
    auto free =
        std::find_if(_slots.begin(), _slots.end(), [](const Slot& s) { return !s.Card && !s.Reserved; });
    if (free == _slots.end())
        co_return nullptr;
    const std::size_t index = static_cast<std::size_t>(free - _slots.begin());
    free->Reserved = true;
    const std::uint64_t generation = _resetGeneration;

    Cards::CardBase* card = co_await DropZoneController::SpawnCard(cardType, cardId);
    Engine::Ref<Cards::CardBase> alive(card);
    Slot* slot = &_slots[index];
    if (generation == _resetGeneration)
        slot->Reserved = false;
    else
    {
        // A discard or reset emptied the slots meanwhile; the card takes a slot that is free now, if any.
        auto other =
            std::find_if(_slots.begin(), _slots.end(), [](const Slot& s) { return !s.Card && !s.Reserved; });
        slot = other == _slots.end() ? nullptr : &*other;
    }
    if (!alive)
        co_return nullptr;
    if (!slot)
    {
        // No card ever stands outside the slots.
        DestroyCard(card);
        co_return nullptr;
    }
    card->Object().SetActive(false);
    slot->Card = card;
    Engine::RectTransform* target = SlotPosition(static_cast<std::size_t>(slot - _slots.data()));
    if (!_cancellationTokenSource)
        _cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
    co_await PlayCardAppearAnimationAsync(
        card, card->Transform(), target ? target->WorldPosition() : card->Transform().WorldPosition());
    co_return alive.Get();
}

Engine::Task<void> DropZoneBattleCards::PlayCardAppearAnimationAsync(Cards::CardBase* card,
                                                                     Engine::RectTransform& cardRectTransform,
                                                                     Engine::Vec2 targetPosition)
{
    Engine::Ref<Cards::CardBase> alive(card);
    card->ChangeDraggable(false);
    if (_positions.DrawPilePosition)
        cardRectTransform.SetWorldPosition(_positions.DrawPilePosition->WorldPosition());
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.AppendCallback(
        [alive]
        {
            if (!alive)
                return;
            alive->Object().SetActive(true);
            Engine::Forget(alive->PlayAnimationIn(Cards::CardAnimationType::FlipScale));
        });
    sequence.Append(MoveTo(cardRectTransform, targetPosition, _positions.AppearAnimationDuration));
    sequence.SetTarget(&card->Transform()).SetLink(card->Object().LifetimeToken());
    const Engine::CancellationToken token = _cancellationTokenSource->Token();
    bool canceled = false;
    try
    {
        co_await sequence.AwaitCompletion(token);
    }
    catch (const Engine::OperationCanceled&)
    {
        canceled = true;
    }
    if (canceled)
    {
        // The end of a turn or of the battle stopped the flight: the normal way of a card drawn late, so it
        // is noted, not reported as an error.
        Engine::Log::Info("Spawn animation for card {} was canceled.",
                          alive ? GlobalEnums::ToString(alive->CardType) : std::string("?"));
        sequence.Kill();
        // The half-played turn-over would fight the discard's shrink.
        if (alive)
            Cards::CardsPoolManager::KillTweens(*alive);
        // The discard that stopped the flight owns the card now; it must not be picked up on its way out.
        co_return;
    }
    if (alive)
        alive->ChangeDraggable(true);
}

Engine::Task<void> DropZoneBattleCards::PlayCardDiscardAnimationAsync(Cards::CardBase* card)
{
    Engine::Ref<Cards::CardBase> alive(card);
    card->ChangeDraggable(false);
    card->Object().SetActive(true);
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.AppendCallback(
        [alive]
        {
            if (alive)
                Engine::Forget(alive->PlayAnimationOut(Cards::CardAnimationType::Scale));
        });
    const Engine::Vec2 target = _positions.DiscardPilePosition
                                    ? _positions.DiscardPilePosition->WorldPosition()
                                    : card->Transform().WorldPosition();
    sequence.Append(MoveTo(card->Transform(), target, _positions.HideAnimationDuration));
    sequence.SetTarget(&card->Transform()).SetLink(card->Object().LifetimeToken());
    co_await sequence;
    if (alive)
        alive->ChangeDraggable(true);
}

void DropZoneBattleCards::EndDragOfSlotCard()
{
    // A slot card in the finger goes back to its slot first, so that a pooled card is never the dragged card.
    DraggableCardController* dragged = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (dragged && FindSlot(CardOf(dragged)))
        Manager->CancelDrag();
}

Engine::Task<void> DropZoneBattleCards::DiscardAllCardsAsync()
{
    EndDragOfSlotCard();
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<Engine::CancellationSource>();
    std::vector<Engine::Task<void>> flights;
    std::vector<Engine::Ref<Cards::CardBase>> flown;
    for (Slot& slot : _slots)
        if (Cards::CardBase* card = slot.Card.Get())
        {
            flights.push_back(PlayCardDiscardAnimationAsync(card));
            flown.emplace_back(card);
        }
    co_await Engine::WhenAll(std::move(flights));
    ResetCards();
    // The card whose blow ended the battle leaves its slot while the hand flies (it was played), yet it
    // flew with the hand: it goes back to the pool with it rather than stay on the pile's mark for good.
    for (const Engine::Ref<Cards::CardBase>& card : flown)
        if (card && PoolManager && card->Object().ActiveSelf() && card->Object().Parent() == &DropZoneRoot())
            PoolManager->ReturnCard(card.Get());
}

void DropZoneBattleCards::ResetCards()
{
    EndDragOfSlotCard();
    ++_resetGeneration;
    for (Slot& slot : _slots)
    {
        if (Cards::CardBase* card = slot.Card.Get(); card && PoolManager)
            PoolManager->ReturnCard(card);
        slot.Card = nullptr;
        slot.Reserved = false;
    }
}

void DropZoneBattleCards::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    // Resource and ad cards announce their moves without a card.
    Cards::CardBase* card = CardOf(signal.CardController);
    if (!card)
        return;
    if (signal.InitialZoneType != GlobalEnums::DropZoneType::BattleCards &&
        signal.DropZoneType != GlobalEnums::DropZoneType::BattleCards)
        return;
    if (signal.DropZoneType == GlobalEnums::DropZoneType::BattleCards)
        ReturnCardToZone(card);
    else
        RemoveCardFromZone(card);
}

void DropZoneBattleCards::ReturnCardToZone(Cards::CardBase* card)
{
    card->Object().SetActive(true);
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].Card.Get() == card)
        {
            if (Engine::RectTransform* position = SlotPosition(i))
                card->Transform().SetWorldPosition(position->WorldPosition());
            return;
        }
}

void DropZoneBattleCards::RemoveCardFromZone(Cards::CardBase* card)
{
    if (Slot* slot = FindSlot(card))
        slot->Card = nullptr;
}

} // namespace Cindervault::GameLogic
