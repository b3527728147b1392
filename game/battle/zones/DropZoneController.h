#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/EventHandlers.h"
#include "game/battle/cards/ICardDropZone.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/player/cards/IDropZone.h"

#include <optional>
#include <vector>

namespace Engine
{
class Image;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameEvents
{
class CardBeginDragSignal;
class CardEndDragSignal;
} // namespace Cindervault::GameEvents

namespace Cindervault::GameLogic::Cards
{
class CardBase;
class CardsPoolManager;
} // namespace Cindervault::GameLogic::Cards

namespace Cindervault::GameLogic
{

class DragAndDropManager;
class DraggableCardController;
class DropZoneVisual;

// A place on the screen that holds cards: keeps its type, capacity, count and accepted kinds, parents and
// scales arriving cards, and answers the drag-and-drop manager when the dragged card enters, leaves or drops.
class DropZoneController : public Engine::Component,
                           public Installers::ISceneInjectable,
                           public Cards::ICardDropZone,
                           public Player::IDropZone,
                           public Engine::IDropHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler
{
public:
    struct Settings
    {
        GlobalEnums::DropZoneType DropZoneType = GlobalEnums::DropZoneType::None;
        Engine::GameObject* DropZoneRoot = nullptr; // the zone's own object when absent
        Engine::Vec2 CardScale{1, 1};
        int MaxCardsAmount = 0;
        std::vector<GlobalEnums::CardType> SupportedCardTypes;
        DropZoneVisual* Visual = nullptr;
        bool IsNeedToAddPlaceholder = true;
        bool ScaleToOneOnExit = true;
        bool ShowCardSelection = false;
        Engine::Color CardSelectionColor{1, 1, 1, 1};
    };

    explicit DropZoneController(Settings settings) : _settings(std::move(settings)) {}

    void Inject(Engine::Container& container) override;
    // Registers the zone and subscribes it to the drag signals, as injection does.
    void SetServices(Engine::SignalBus& signalBus, DragAndDropManager& manager,
                     Cards::CardsPoolManager* pool);

    virtual void AddCard(Engine::RectTransform& cardTransform);
    virtual void RemoveCard();
    virtual Engine::Task<Cards::CardBase*> SpawnCard(GlobalEnums::CardType cardType, int cardId);
    // As SpawnCard, the card then moved to that position among the zone's cards (-1: where it landed).
    Engine::Task<Cards::CardBase*> SpawnCardAt(GlobalEnums::CardType cardType, int cardId, int siblingIndex);
    virtual void DestroyCard(Cards::CardBase* card);
    void ClearAllCards();
    std::vector<Cards::CardBase*> GetZoneCards() const;
    std::vector<const Player::ICard*> GetAllZoneCards() const override;
    std::vector<Engine::Vec2> GetChildPositions() const;
    void SetMaxCardsAmount(int amount) { _settings.MaxCardsAmount = amount; }
    bool IsCardSupported(GlobalEnums::CardType cardType) const;
    void AddPlaceholder(Engine::RectTransform& placeholderTransform);
    bool IsTouchValid(const Engine::PointerEventData& eventData) const;

    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    GlobalEnums::DropZoneType GetDropZoneType() const override { return _settings.DropZoneType; }
    Engine::Vec2 GetCardScale() const override { return _settings.CardScale; }
    GlobalEnums::DropZoneType DropZoneType() const { return _settings.DropZoneType; }
    Engine::GameObject& DropZoneRoot() const;
    int MaxCardsAmount() const { return _settings.MaxCardsAmount; }
    bool CanAddCard() const { return CardsCount < _settings.MaxCardsAmount; }
    bool CanAddPlaceholder() const { return _settings.IsNeedToAddPlaceholder; }
    DropZoneVisual* Visual() const { return _settings.Visual; }
    // Zones laid over art (the monster, the hero) catch the pointer only while a card they use is dragged.
    bool IsHitAreaOn() const;

    int CardsCount = 0;

protected:
    void OnDestroy() override;
    virtual void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal);
    virtual void OnCardEndDrag();
    // The zones of the hand panel are wired by the panel, not at creation.
    virtual bool RegistersItself() const { return true; }
    // A kind's own set-up, after the zone is registered and subscribed.
    virtual void SetUpZone() {}
    void SubscribeDragSignals();
    void UnsubscribeDragSignals();
    bool IsDraggedCardSupported() const;
    // The dragged card's selection frame off, when a card is still being dragged.
    void HideDraggedCardSelection() const;
    // The dragged card is spent here: it leaves its zone and goes back to the pool.
    void UseUpDraggedCard() const;
    // The dragged card goes back to where it came from, its selection frame off.
    void RefuseDraggedCard() const;
    void SetHitAreaImage(Engine::Image* image) { _hitAreaImage = image; }
    void SetHitArea(bool isOn) const;
    // For a potion or a spell, whether its kind is among those given; none for any other card.
    static std::optional<bool> IsConsumableOfKinds(const Cards::CardBase* card,
                                                   const std::vector<GlobalEnums::CardPotionType>& potions,
                                                   const std::vector<GlobalEnums::CardSpellType>& spells);

    Settings _settings;
    Engine::SignalBus* SignalBus = nullptr;
    DragAndDropManager* Manager = nullptr;
    Cards::CardsPoolManager* PoolManager = nullptr;

private:
    void SetUp();

    Engine::Image* _hitAreaImage = nullptr;

    Engine::ScopedSubscription _beginDragSubscription;
    Engine::ScopedSubscription _endDragSubscription;
};

// The card object of a drag controller, or null.
Cards::CardBase* CardOf(const DraggableCardController* controller);

} // namespace Cindervault::GameLogic
