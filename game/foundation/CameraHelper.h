#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/BezierCurve.h"

#include <functional>

namespace Cindervault::Utils
{

// Where the pointer is in the world. The scene's camera is handed in once by the start-up flow; class-wide
// because the hit effects that ask have no container of their own.
class CameraHelper
{
public:
    struct Camera
    {
        // The pointer on screen, in window pixels.
        std::function<Engine::Vec2()> PointerScreenPosition;
        // Screen to world at depth 0; world space is screen pixels when left empty.
        std::function<Engine::Vec2(Engine::Vec2)> ScreenToWorld;
    };

    static void Initialize(Camera camera);

    // The pointer's world position with z = 0; the origin (and an error in the log) before Initialize.
    static Vector3 GetClickWorldPosition();
};

} // namespace Cindervault::Utils
