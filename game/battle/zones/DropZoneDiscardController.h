#pragma once

#include "game/battle/zones/DropZoneController.h"

namespace Engine
{
class CanvasGroup;
}

namespace Cindervault::GameLogic
{

// The discard area: a drop target only while a card is dragged; a card of a kind it takes is thrown away.
class DropZoneDiscardController : public DropZoneController
{
public:
    DropZoneDiscardController(Settings settings, Engine::CanvasGroup* dropZoneCanvasGroup)
        : DropZoneController(std::move(settings)), _dropZoneCanvasGroup(dropZoneCanvasGroup)
    {
    }

    void OnDrop(Engine::PointerEventData& eventData) override;

protected:
    void SetUpZone() override;
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

private:
    void SetBlocksRaycasts(bool blocks);

    Engine::CanvasGroup* _dropZoneCanvasGroup = nullptr;
};

} // namespace Cindervault::GameLogic
