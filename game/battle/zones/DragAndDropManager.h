#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/UiEvent.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/player/cards/IDragAndDropManager.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameEvents
{
class CardBeginDragSignal;
class CardEndDragSignal;
} // namespace Cindervault::GameEvents

namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
}

namespace Cindervault::GameLogic
{

class DraggableCardController;
class DraggableCardPlaceholder;
class DropZoneController;

// One per scene: the registry of drop zones by type, the card being dragged and where it came from and
// hovers, the placeholder that walks through the zones with it, and the final move announced with
// CardChangedZoneSignal.
class DragAndDropManager : public Engine::Component,
                           public Installers::ISceneInjectable,
                           public Player::IDragAndDropManager
{
public:
    explicit DragAndDropManager(DraggableCardPlaceholder* cardPlaceholder = nullptr)
        : _cardPlaceholder(cardPlaceholder)
    {
    }

    void Inject(Engine::Container& container) override;
    // Subscribes to the drag signals; bound before any zone exists, so the manager hears them first.
    void SetServices(Engine::SignalBus& signalBus, Cards::CardsPoolManager* poolManager);
    void SetPlaceholder(DraggableCardPlaceholder* placeholder) { _cardPlaceholder = placeholder; }

    void AddDropZone(DropZoneController* zone);
    void RemoveDropZone(DropZoneController* zone);
    DropZoneController* GetDropZoneController(GlobalEnums::DropZoneType type) const;
    Player::IDropZone* GetDropZone(GlobalEnums::DropZoneType dropZoneType) override;

    void AddPlaceholderToZone(GlobalEnums::DropZoneType zoneType, DraggableCardController* templateCard);
    void TryChangePlaceholderSiblingIndex(GlobalEnums::DropZoneType curZoneOverride);

    void OnCardEnteredDropZone(DropZoneController* zone);
    void OnCardExitedDropZone(DropZoneController* zone);
    void OnCardDroppedToDropZone(DropZoneController* zone);

    void DropCard();
    void DropCardToInitialDropZone();
    // The card is consumed: it leaves its zone at once and goes back to the pool after its scale-out.
    void
    DropCardWithDestroy(GlobalEnums::DropZoneType initialDropZoneOverride = GlobalEnums::DropZoneType::None,
                        GlobalEnums::DropZoneType currentDropZoneOverride = GlobalEnums::DropZoneType::None);

    // Ends the running drag as a release over no zone would: the card returns to its zone.
    void CancelDrag();

    DraggableCardController* CurrentDraggedCard() const;
    bool IsDraggingNow() const { return CurrentDraggedCard() != nullptr; }
    int DraggedCardInitialIndex = 0;

    Engine::UiEvent<GlobalEnums::DropZoneType> OnCardEnteredZone;
    Engine::UiEvent<GlobalEnums::DropZoneType> OnCardExitedZone;

protected:
    void OnDestroy() override;

private:
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal);
    void OnCardEndDrag();
    void FinishDrag();
    bool IsSameZone() const { return _initialDropZone == _currentDropZone; }
    bool AcceptsPlaceholder(DropZoneController* zone) const;
    void DeactivatePlaceholder();
    Engine::Task<void> ConsumeCard(Engine::Ref<DraggableCardController> card);

    DraggableCardPlaceholder* _cardPlaceholder = nullptr;
    std::map<GlobalEnums::DropZoneType, Engine::Ref<DropZoneController>> _dropZones;
    Engine::Ref<DraggableCardController> _currentDraggedCard;
    DropZoneController* _initialDropZone = nullptr;
    DropZoneController* _currentDropZone = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Cards::CardsPoolManager* _poolManager = nullptr;
    Engine::ScopedSubscription _beginDragSubscription;
    Engine::ScopedSubscription _endDragSubscription;
};

} // namespace Cindervault::GameLogic
