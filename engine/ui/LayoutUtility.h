#pragma once

#include "engine/scene/GameObject.h"

namespace Engine
{

// The sizes an object asks for along an axis (0 = width, 1 = height), from its layout elements,
// layout groups and graphics. Inactive components and objects have no say.
class LayoutUtility
{
public:
    static float GetMinSize(const GameObject& object, int axis);
    static float GetPreferredSize(const GameObject& object, int axis); // never below the minimum
    static float GetFlexibleSize(const GameObject& object, int axis);
    static bool IgnoresLayout(const GameObject& object);
};

} // namespace Engine
