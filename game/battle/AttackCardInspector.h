#pragma once

#include "game/battle/IAttackCardInspector.h"

namespace Cindervault::GameLogic
{

// An attack battle card is a battle card whose kind is Attack; a move without a card is none.
class AttackCardInspector : public Player::IAttackCardInspector
{
public:
    bool IsAttackMemoryCard(const DraggableCardController* card) const override;
};

} // namespace Cindervault::GameLogic
