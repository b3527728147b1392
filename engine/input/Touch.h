#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace Engine
{

enum class TouchPhase : uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

// One finger (or the mouse button) as seen in the current frame.
struct Touch
{
    int FingerId = 0;
    Vec2 Position;
    Vec2 StartPosition;
    Vec2 DeltaPosition; // since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace Engine
