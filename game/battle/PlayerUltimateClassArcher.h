#pragma once

#include "game/battle/PlayerUltimateBase.h"

namespace Cindervault::GameLogic::Player
{

// Kept for an archer hero; nothing charges it yet.
class PlayerUltimateClassArcher : public PlayerUltimateBase
{
public:
    bool IsValid(GlobalEnums::PlayerClassType playerClass) const override
    {
        return playerClass == GlobalEnums::PlayerClassType::Archer;
    }
    void Reset() override {}
};

} // namespace Cindervault::GameLogic::Player
