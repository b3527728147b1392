#pragma once

#include "engine/tween/Tween.h"

namespace Engine
{
class RectTransform;
}

namespace Cindervault::UI
{

// The bar under a tabbed window's chosen tab (the merchant, the hero sheet): it slides along x to the
// chosen tab on unscaled time, back on its own line.
class WindowTabSelector
{
public:
    static Engine::Tween MoveTo(Engine::RectTransform& selector, float initialY, float worldX,
                                float duration);
};

} // namespace Cindervault::UI
