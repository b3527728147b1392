#pragma once

#include "game/player/profile/IPlayerDebuffManager.h"

#include <string>

namespace WindowTesting
{

// A hero with no debuffs, for the profile's derived attack and defence.
struct NoPlayerDebuffs final : Cindervault::GameLogic::Player::IPlayerDebuffManager
{
    bool HasDebuff(Cindervault::GlobalEnums::DebuffType) const override { return false; }
    std::string GetDebuffValue(Cindervault::GlobalEnums::DebuffType) const override { return "0"; }
};

} // namespace WindowTesting
