#pragma once

#include <vector>

namespace Cindervault::GameLogic::Player
{

class ICard;

// An inventory drop zone, as the card record mirrors it.
class IDropZone
{
public:
    virtual ~IDropZone() = default;
    // The zone's cards in the zone's order.
    virtual std::vector<const ICard*> GetAllZoneCards() const = 0;
};

} // namespace Cindervault::GameLogic::Player
