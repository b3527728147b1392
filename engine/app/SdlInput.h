#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;

namespace Engine
{

class EventSystem;

// Hands SDL's input events to the EventSystem: the left mouse button as one finger, each touch as a finger
// of its own, typed text and the editing keys. Positions arrive in the renderer's pixels, the space the
// canvases and raycasts work in.
class SdlInput
{
public:
    enum class Action : uint8_t
    {
        None,
        Quit,
        Resized
    };

    explicit SdlInput(EventSystem& events) : _events(&events) {}

    // Window size (in SDL's window coordinates, where mouse events are given) and the renderer's output in
    // pixels; they differ on high-density displays.
    void SetSizes(Vec2 windowSize, Vec2 pixelSize);

    Action Handle(const SDL_Event& event);

    // The system took every finger away (the window lost focus, the app went to the background).
    void CancelAll();

    int PressedCount() const { return static_cast<int>(_fingers.size()) + (_mouseDown ? 1 : 0); }

private:
    Vec2 MouseToPixels(int x, int y) const;
    Vec2 FingerToPixels(float x, float y) const;
    int FingerIdFor(std::int64_t touch, std::int64_t finger, bool create);

    EventSystem* _events;
    Vec2 _windowSize{1, 1};
    Vec2 _pixelSize{1, 1};
    bool _mouseDown = false;
    // SDL's (device, finger) pairs, which are large and never reused, as the small ids a game expects: the
    // lowest free one, as phones number their fingers.
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
};

} // namespace Engine
