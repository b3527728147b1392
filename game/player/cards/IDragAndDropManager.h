#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Player
{

class IDropZone;

// Finds the drop zones by type, so the card record can mirror an inventory zone.
class IDragAndDropManager
{
public:
    virtual ~IDragAndDropManager() = default;
    // Null when the scene has no zone of that type.
    virtual IDropZone* GetDropZone(GlobalEnums::DropZoneType dropZoneType) = 0;
};

} // namespace Cindervault::GameLogic::Player
