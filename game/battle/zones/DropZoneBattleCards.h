#pragma once

#include "engine/async/Cancellation.h"
#include "engine/scene/Ref.h"
#include "game/battle/zones/DropZoneController.h"

#include <array>
#include <memory>

namespace Cindervault::GameEvents
{
class CardChangedZoneSignal;
}

namespace Cindervault::GameLogic
{

// The three battle-card slots (left, centre, right). Drawn cards fly in from the draw pile into the first
// free slot; at the end of the turn every slot card flies to the discard pile and goes back to the pool.
class DropZoneBattleCards : public DropZoneController
{
public:
    struct Positions
    {
        Engine::RectTransform* LeftCardPosition = nullptr;
        Engine::RectTransform* CenterCardPosition = nullptr;
        Engine::RectTransform* RightCardPosition = nullptr;
        Engine::RectTransform* DrawPilePosition = nullptr;
        Engine::RectTransform* DiscardPilePosition = nullptr;
        float AppearAnimationDuration = 0.35f;
        float HideAnimationDuration = 0.3f;
    };

    DropZoneBattleCards(Settings settings, Positions positions)
        : DropZoneController(std::move(settings)), _positions(positions)
    {
    }

    void AddCard(Engine::RectTransform& cardTransform) override;
    Engine::Task<Cards::CardBase*> SpawnCard(GlobalEnums::CardType cardType, int cardId) override;
    Engine::Task<void> DiscardAllCardsAsync();
    void ResetCards();
    Engine::Task<void> PlayCardAppearAnimationAsync(Cards::CardBase* card,
                                                    Engine::RectTransform& cardRectTransform,
                                                    Engine::Vec2 targetPosition);
    Engine::Task<void> PlayCardDiscardAnimationAsync(Cards::CardBase* card);

    // The slot cards, left to right; null for a free slot.
    std::array<Cards::CardBase*, 3> SlotCards() const;

protected:
    void SetUpZone() override;
    void OnDestroy() override;

private:
    struct Slot
    {
        Engine::Ref<Cards::CardBase> Card;
        // Held by a spawn whose card is still on its way from the pool.
        bool Reserved = false;
    };

    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal);
    void ReturnCardToZone(Cards::CardBase* card);
    void RemoveCardFromZone(Cards::CardBase* card);
    Slot* FindSlot(const Cards::CardBase* card);
    Engine::RectTransform* SlotPosition(std::size_t slot) const;
    void EndDragOfSlotCard();

    Positions _positions;
    std::array<Slot, 3> _slots;
    // One source for all flights under way: a discard stops every one of them.
    std::unique_ptr<Engine::CancellationSource> _cancellationTokenSource;
    std::uint64_t _resetGeneration = 0;
    Engine::ScopedSubscription _changedZoneSubscription;
};

} // namespace Cindervault::GameLogic
