#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <optional>

namespace Engine
{
class CanvasGroup;
class SignalBus;
} // namespace Engine

namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::GameLogic
{

class DragAndDropManager;

// Turns the engine's pointer drags on a card view into the drag signals the manager and the zones follow.
class DraggableCardController : public Engine::Component,
                                public Installers::ISceneInjectable,
                                public Cards::IDraggableCard,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler
{
public:
    explicit DraggableCardController(Engine::CanvasGroup* canvasGroup = nullptr) : _canvasGroup(canvasGroup)
    {
    }

    void Inject(Engine::Container& container) override;
    // For objects built outside a container (tests, tools).
    void SetServices(Engine::SignalBus* signalBus, DragAndDropManager* dragAndDropManager)
    {
        _signalBus = signalBus;
        _dragAndDropManager = dragAndDropManager;
    }

    bool IsDraggable() const override { return _isDraggable; }
    void SetDraggable(bool isDraggable) override;
    void Initialize(GlobalEnums::DropZoneType dropZoneType, GlobalEnums::CardType cardType) override;
    void SetRaycastBlockChangeEnabled(bool isEnabled, bool blocksRaycasts) override;
    void SetBlocksRaycasts(bool blocksRaycasts) override;

    // The drag was ended for the card (a discard, a reset): the rest of the gesture moves nothing.
    void AbandonDrag();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::RectTransform& CardTransform() const { return Transform(); }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }
    bool IsRaycastChangeEnabled() const { return _isRaycastChangeEnabled; }

    GlobalEnums::DropZoneType CurrentDropZone = GlobalEnums::DropZoneType::None;
    GlobalEnums::DropZoneType InitialDropZone = GlobalEnums::DropZoneType::None;
    GlobalEnums::CardType CardType = GlobalEnums::CardType::None;
    // The latest pointer event of the running drag; empty outside a drag.
    std::optional<Engine::PointerEventData> CurPointerEventData;

private:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isDraggable = true;
    bool _isRaycastChangeEnabled = false;
    bool _blocksRaycasts = true;
    Engine::SignalBus* _signalBus = nullptr;
    DragAndDropManager* _dragAndDropManager = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
};

} // namespace Cindervault::GameLogic
