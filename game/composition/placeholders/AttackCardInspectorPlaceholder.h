#pragma once

#include "game/battle/IAttackCardInspector.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the battle cards exist: no card counts as an attack card.
class AttackCardInspectorPlaceholder : public GameLogic::Player::IAttackCardInspector
{
public:
    bool IsAttackMemoryCard(const GameLogic::DraggableCardController* /*card*/) const override
    {
        _warning.Warn();
        return false;
    }

private:
    mutable PlaceholderWarning _warning{"The battle card inspector"};
};

} // namespace Cindervault::Composition
