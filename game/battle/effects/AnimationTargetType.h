#pragma once

namespace Cindervault::GameLogic::Effects
{

// The screen spots that flying icons and effects aim at.
enum class AnimationTargetType : int
{
    None = 0,
    TopPanelPlayerIcon = 1,
    GoldBar = 2,
    CrystalsBar = 3,
    ExpBar = 4,
    ShopGoldBar = 5,
    ShopCrystalsBar = 6
};

} // namespace Cindervault::GameLogic::Effects
