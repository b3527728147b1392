#pragma once

#include "game/battle/IUltimateTable.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's table zone exists: nothing lies on the table, so no ultimate can start.
class UltimateTablePlaceholder : public GameLogic::Player::IUltimateTable
{
public:
    GameLogic::Player::TableCardKind CurrentCardKind() const override
    {
        _warning.Warn();
        return GameLogic::Player::TableCardKind::None;
    }
    GameLogic::CardMonster* CurrentMonster() const override
    {
        _warning.Warn();
        return nullptr;
    }

private:
    mutable PlaceholderWarning _warning{"The table zone"};
};

} // namespace Cindervault::Composition
