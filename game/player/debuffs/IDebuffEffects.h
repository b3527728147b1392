#pragma once

#include <string>

namespace Cindervault::GameLogic::Player
{

// The floating numbers of the effects manager, for the damage a debuff deals to the hero.
class IDebuffEffects
{
public:
    static constexpr const char* TopPanelPlayerIcon = "TopPanelPlayerIcon";

    virtual ~IDebuffEffects() = default;
    // A moving text at the animation target's position: forward, default style, no delay, no icon.
    virtual void ShowMovingText(const std::string& animationTarget, const std::string& hitValue) = 0;
};

} // namespace Cindervault::GameLogic::Player
