#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Cards
{

// What a card needs of the zone it starts in: the zone's kind for its drag controller and the scale its
// cards are shown at.
class ICardDropZone
{
public:
    virtual ~ICardDropZone() = default;
    virtual GlobalEnums::DropZoneType GetDropZoneType() const = 0;
    virtual Engine::Vec2 GetCardScale() const = 0;
};

} // namespace Cindervault::GameLogic::Cards
