/*
 * Turns the current pointer position into a world position by calling two functions that start-up
 * code supplies. Initialize stores them in one process-wide camera, and each later query reads the
 * pointer afresh and then converts it, so nothing is cached between calls. Initialize has to run
 * before the first query for a real position to come back.
 */
#include "game/foundation/CameraHelper.h"

#include "engine/core/Log.h"

namespace Cindervault::Utils
{

namespace
{

// A function-local static is built on first use, so a call made during another file's static
// initialisation still finds a constructed, empty camera. Later reads and writes of it take no
// lock.
CameraHelper::Camera& MainCamera()
{
    static CameraHelper::Camera camera;
    return camera;
}

} // namespace

// Replaces both functions together: a second call with ScreenToWorld left empty drops the earlier
// conversion as well. The stored functions live until the next call or program exit, so whatever
// they capture by reference or pointer must stay alive that long.
void CameraHelper::Initialize(Camera camera)
{
    MainCamera() = std::move(camera);
}

Vector3 CameraHelper::GetClickWorldPosition()
{
    const Camera& camera = MainCamera();
    // Calling an empty std::function throws std::bad_function_call, so this test turns a missing
    // pointer source into a logged error and the origin. It also catches a camera passed to
    // Initialize without PointerScreenPosition.
    if (!camera.PointerScreenPosition)
    {
        Engine::Log::Error("CameraHelper: no camera is set");
        return {};
    }
    const Engine::Vec2 screen = camera.PointerScreenPosition();
    // Without a conversion, a pointer at (640, 360) gives the world position (640, 360, 0).
    const Engine::Vec2 world = camera.ScreenToWorld ? camera.ScreenToWorld(screen) : screen;
    return {world.X, world.Y, 0};
}

} // namespace Cindervault::Utils
