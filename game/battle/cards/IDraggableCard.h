#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Cards
{

// What a card needs of the drag controller on its own object; the controller component implements it.
class IDraggableCard
{
public:
    virtual ~IDraggableCard() = default;
    virtual bool IsDraggable() const = 0;
    // Also switches whether the card blocks raycasts.
    virtual void SetDraggable(bool isDraggable) = 0;
    virtual void Initialize(GlobalEnums::DropZoneType dropZoneType, GlobalEnums::CardType cardType) = 0;
    virtual void SetRaycastBlockChangeEnabled(bool isEnabled, bool blocksRaycasts) = 0;
    virtual void SetBlocksRaycasts(bool blocksRaycasts) = 0;
};

} // namespace Cindervault::GameLogic::Cards
