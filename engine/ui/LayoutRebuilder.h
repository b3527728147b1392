#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine
{

class LayoutRebuilder
{
public:
    // Runs every layout controller in the subtree now, so that sizes and positions can be read
    // right after changing the content (the canvas also does it once per frame).
    static void ForceRebuildImmediate(RectTransform& root);
};

} // namespace Engine
