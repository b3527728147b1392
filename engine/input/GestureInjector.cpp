/*
 * Plays taps and drags as queued pointer inputs, calling the stored step after each. The overloads
 * that take objects reduce them to centre points and leave the pointer id at its default, the
 * mouse.
 */
#include "engine/input/GestureInjector.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine
{

GestureInjector::GestureInjector(EventSystem& events, std::function<void()> step)
    : _events(events), _step(std::move(step))
{
}

void GestureInjector::Tap(Vec2 point, int pointerId) const
{
    _events.InjectPointerDown(pointerId, point);
    _step();
    _events.InjectPointerUp(pointerId, point);
    _step();
}

void GestureInjector::Tap(const GameObject& object) const
{
    Tap(CenterOf(object));
}

void GestureInjector::Drag(Vec2 from, Vec2 to, int steps, int pointerId) const
{
    // With zero or fewer steps the loop would send no move between press and lift.
    steps = std::max(steps, 1);
    _events.InjectPointerDown(pointerId, from);
    _step();
    for (int i = 1; i <= steps; ++i)
    {
        // Starts at i = 1, since the press covered `from`: X from 0 to 100 in 4 steps gives 25,
        // 50, 75, 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        _events.InjectPointerMove(pointerId, {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
        _step();
    }
    _events.InjectPointerUp(pointerId, to);
    _step();
}

void GestureInjector::Drag(const GameObject& from, const GameObject& to, int steps) const
{
    Drag(CenterOf(from), CenterOf(to), steps);
}

Vec2 GestureInjector::CenterOf(const GameObject& object)
{
    const RectF bounds = object.Transform().WorldBounds();
    return {bounds.X + bounds.W / 2, bounds.Y + bounds.H / 2};
}

} // namespace Engine
