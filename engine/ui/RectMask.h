#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

// Clips the drawing and the hit-testing of its object and everything below it to the object's
// rectangle (its screen-aligned bounds when rotated). Nested masks intersect.
class RectMask : public Component
{
public:
    // Extra room kept around the rectangle, in the object's local units.
    float Padding() const { return _padding; }
    void SetPadding(float value) { _padding = value; }

private:
    float _padding = 0;
};

} // namespace Engine
