/*
 * Turns pointer gestures on a card into drag signals, card movement and raycast switching. OnDrag
 * and OnEndDrag act only while CurPointerEventData holds a value: OnBeginDrag fills it once the
 * drag is accepted, and OnEndDrag or AbandonDrag empties it.
 */
#include "game/battle/zones/DraggableCardController.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

void DraggableCardController::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // The manager and the audio module may be absent. Without a manager hasZone is false in
    // OnBeginDrag, so each drag is refused.
    _dragAndDropManager = container.TryResolve<DragAndDropManager>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

void DraggableCardController::SetDraggable(bool isDraggable)
{
    _isDraggable = isDraggable;
    SetBlocksRaycasts(isDraggable);
}

void DraggableCardController::Initialize(GlobalEnums::DropZoneType dropZoneType,
                                         GlobalEnums::CardType cardType)
{
    CurrentDropZone = dropZoneType;
    CardType = cardType;
}

void DraggableCardController::SetRaycastBlockChangeEnabled(bool isEnabled, bool blocksRaycasts)
{
    // While this flag is true, starting, ending or abandoning a drag leaves raycast blocking as
    // the caller set it here.
    _isRaycastChangeEnabled = isEnabled;
    SetBlocksRaycasts(blocksRaycasts);
}

void DraggableCardController::SetBlocksRaycasts(bool blocksRaycasts)
{
    _blocksRaycasts = blocksRaycasts;
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(blocksRaycasts);
}

void DraggableCardController::OnBeginDrag(Engine::PointerEventData& eventData)
{
    // A card outside every registered zone (a window's picture, a disabled zone) has nowhere to return to.
    const bool hasZone = _dragAndDropManager && _dragAndDropManager->GetDropZoneController(CurrentDropZone);
    if (!_isDraggable || !hasZone || _dragAndDropManager->IsDraggingNow())
    {
        eventData.PointerDrag = {};
        eventData.CancelDrag = true;
        return;
    }
    // Stored before the signal is fired, so a listener already finds the pointer that
    // DropZoneController::IsTouchValid compares against.
    CurPointerEventData = eventData;
    if (_signalBus)
        _signalBus->Fire(GameEvents::CardBeginDragSignal(this));
    if (_audioModule)
        _audioModule->Play(Utils::Modules::AudioTypeSound::Card, false);
    // A card under the pointer that still blocked raycasts would hide the zones beneath it from
    // enter and drop events.
    if (!_isRaycastChangeEnabled)
        SetBlocksRaycasts(false);
}

void DraggableCardController::AbandonDrag()
{
    if (!CurPointerEventData)
        return;
    // No end signal is fired here. With the event gone, the OnEndDrag that follows returns early
    // and fires none either.
    CurPointerEventData.reset();
    if (!_isRaycastChangeEnabled)
        SetBlocksRaycasts(true);
}

void DraggableCardController::OnDrag(Engine::PointerEventData& eventData)
{
    if (!_isDraggable || !CurPointerEventData)
        return;
    CurPointerEventData = eventData;
    if (Engine::GameObject* parent = Object().Parent())
    {
        // The pointer is in screen space and the card's position is local to its parent. If the
        // conversion fails, the card stays where it was.
        Engine::Vec2 local;
        if (parent->Transform().ScreenPointToLocalPoint(eventData.Position, local))
            Transform().SetLocalPosition(local);
    }
    if (_dragAndDropManager)
        _dragAndDropManager->TryChangePlaceholderSiblingIndex(GlobalEnums::DropZoneType::None);
}

void DraggableCardController::OnEndDrag(Engine::PointerEventData& /*eventData*/)
{
    if (!_isDraggable || !CurPointerEventData)
        return;
    // Emptied before the signal, so a listener that calls AbandonDrag on this card finds nothing
    // left to abandon.
    CurPointerEventData.reset();
    if (_signalBus)
        _signalBus->Fire(GameEvents::CardEndDragSignal(true));
    if (!_isRaycastChangeEnabled)
        SetBlocksRaycasts(true);
}

} // namespace Cindervault::GameLogic
