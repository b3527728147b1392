#pragma once

#include <string>

namespace Cindervault::GameLogic
{

enum class HitTextStyle
{
    Crit,
    Miss,
    Dodge,
};

enum class HitTextAnchor
{
    // Where the player's finger is, in the world.
    Pointer,
    // A little below the hero's icon on the top panel.
    PlayerIcon,
};

// Floating texts of a hit, moving forward.
class IHitTextEffects
{
public:
    virtual ~IHitTextEffects() = default;
    virtual void ShowMovingText(const std::string& text, HitTextStyle style, float delay,
                                HitTextAnchor anchor) = 0;
};

} // namespace Cindervault::GameLogic
