#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindervault::GameLogic
{
class DropZoneBattleCards;
}

namespace Cindervault::GameEvents
{
class CardChangedZoneSignal;
}

namespace Cindervault::UI
{

// The player's turn in a battle: the four lists of battle-card ids (draw pile, discard pile, hand,
// consumables used up this battle), the three-card draw into the hand's slots, the reshuffle of the discard
// pile, the end of the turn and the reset at the monster's death. Every id of the deck is always in exactly
// one list, also while a draw or a reshuffle is under way: a reshuffle cut short puts the id it holds back on
// the draw pile. The panel gives it the services it calls through Hooks.
class BattleCardsTurn
{
public:
    struct Hooks
    {
        std::function<void()> SwitchSavingOff;
        std::function<void()> RefillAttributes;
        std::function<void()> PlayCardPick;
        std::function<void()> PlayCardsShuffle;
        std::function<void()> RefreshPileTexts;
        std::function<void(bool isLocked)> SetButtonsLocked;
        std::function<void(bool isShown)> ShowEnemyTurnLabel;
        // The flying card back of a reshuffle: shown while it runs, restarted for every card at its step
        // time.
        std::function<void(bool isActive)> SetShuffleAnimationActive;
        std::function<void(float stepSeconds)> RestartShuffleAnimation;
        std::function<bool(int cardId)> IsConsumable;
        std::function<void()> FirePlayerTurnEnded;
    };

    BattleCardsTurn(GameLogic::DropZoneBattleCards& zone, Hooks hooks, float cardShuffleTime);
    ~BattleCardsTurn();
    BattleCardsTurn(const BattleCardsTurn&) = delete;
    BattleCardsTurn& operator=(const BattleCardsTurn&) = delete;

    // The first part of the panel's show: with no turn running the slots are emptied and the piles are
    // rebuilt from the deck; the pile labels are refreshed either way.
    void PrepareShow(const std::vector<int>& deck);
    Engine::Task<void> StartPlayerTurn();
    // A card played out of the hand: into the discard pile or, when consumable, out for the battle; another
    // card is drawn in its place at once.
    void OnCardLeftHand(int cardId);
    // Only a card that leaves the hand's slots for another zone counts; one dropped back changes nothing.
    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal);
    Engine::Task<void> EndTurn();
    void OnMonsterTurnEnded();
    Engine::Task<void> ResetBattle();

    bool IsPlayerTurnStarted() const { return _isPlayerTurnStarted; }
    bool IsShuffling() const { return _isShuffling; }
    const std::vector<int>& DrawPile() const { return _currentDrawPileCardsId; }
    const std::vector<int>& DiscardPile() const { return _currentDiscardPileCardsId; }
    const std::vector<int>& Hand() const { return _currentCardsId; }
    const std::vector<int>& UsedConsumables() const { return _usedConsumableCardsId; }
    // Every id of all four lists, and the one a reshuffle holds in its hand, sorted.
    std::vector<int> AllIds() const;

private:
    Engine::Task<void> SpawnNextCardToContainer(Engine::CancellationToken token);
    Engine::Task<void> DrawAfterCardLeft(Engine::CancellationToken token);
    Engine::Task<void> PlayPileCardShuffleAnimation(Engine::CancellationToken token);
    void Refresh() const;

    Engine::Ref<GameLogic::DropZoneBattleCards> _zone;
    Hooks _hooks;
    float _cardShuffleTime;
    std::vector<int> _currentDrawPileCardsId;
    std::vector<int> _currentDiscardPileCardsId;
    std::vector<int> _currentCardsId;
    std::vector<int> _usedConsumableCardsId;
    // The id a reshuffle has taken off the discard pile and not yet laid on the draw pile.
    std::vector<int> _shuffleHeld;
    bool _isPlayerTurnStarted = false;
    bool _isTurnStarting = false;
    bool _isShuffling = false;
    std::shared_ptr<Engine::CancellationSource> _draws = std::make_shared<Engine::CancellationSource>();
    // Flows still running after the owner is gone see this expire and stop.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Cindervault::UI
