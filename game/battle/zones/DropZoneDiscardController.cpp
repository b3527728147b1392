/*
 * Lets the canvas group block raycasts from the start of a drag to its end, so the area stays out
 * of the pointer's way the rest of the time. A drop of a supported card is passed to the manager
 * to destroy.
 */
#include "game/battle/zones/DropZoneDiscardController.h"

#include "engine/ui/CanvasGroup.h"
#include "game/battle/zones/DragAndDropManager.h"

namespace Cindervault::GameLogic
{

void DropZoneDiscardController::SetUpZone()
{
    SetBlocksRaycasts(false);
}

void DropZoneDiscardController::SetBlocksRaycasts(bool blocks)
{
    if (_dropZoneCanvasGroup)
        _dropZoneCanvasGroup->SetBlocksRaycasts(blocks);
}

void DropZoneDiscardController::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    DropZoneController::OnCardBeginDrag(signal);
    SetBlocksRaycasts(true);
}

void DropZoneDiscardController::OnCardEndDrag()
{
    DropZoneController::OnCardEndDrag();
    SetBlocksRaycasts(false);
}

void DropZoneDiscardController::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    // The base handler is not called: other drops do nothing here.
    if (Manager && Manager->IsDraggingNow() && IsDraggedCardSupported())
        Manager->DropCardWithDestroy(GlobalEnums::DropZoneType::None, GlobalEnums::DropZoneType::None);
}

} // namespace Cindervault::GameLogic
