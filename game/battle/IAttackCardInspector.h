#pragma once

namespace Cindervault::GameLogic
{
class DraggableCardController;
}

namespace Cindervault::GameLogic::Player
{

// Whether a card moved between zones is an attack battle card.
class IAttackCardInspector
{
public:
    virtual ~IAttackCardInspector() = default;
    virtual bool IsAttackMemoryCard(const DraggableCardController* card) const = 0;
};

} // namespace Cindervault::GameLogic::Player
