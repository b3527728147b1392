#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

namespace Engine
{

class EventSystem;
class GameObject;

// A finger's gestures handed to an event system the way a player makes them: each input is queued and
// followed by one step, so handlers see the press, every move and the lift in frames of their own. The
// step is the caller's frame: a whole game frame for a driven game, the event system's Update alone for
// a scene under test.
class GestureInjector
{
public:
    static constexpr int MousePointerId = PointerEventData::MousePointerId;

    GestureInjector(EventSystem& events, std::function<void()> step);

    void Tap(Vec2 point, int pointerId = MousePointerId) const;
    void Tap(const GameObject& object) const;
    // Pressed at `from`, moved there in `steps` even moves (at least one), lifted at `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 8, int pointerId = MousePointerId) const;
    void Drag(const GameObject& from, const GameObject& to, int steps = 8) const;

    // The centre of the object's rectangle on screen: where a finger aims at it.
    static Vec2 CenterOf(const GameObject& object);

private:
    EventSystem& _events;
    std::function<void()> _step;
};

} // namespace Engine
