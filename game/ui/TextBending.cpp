/*
 * Turns and moves one character's quad, flipping Y on the way in and back on the way out.
 */
#include "game/ui/TextBending.h"

#include <cmath>

namespace Cindervault::UI
{

void TextBending::PlaceCharacter(Engine::CharacterInfo& character, Engine::Vec2 mid, Engine::Vec2 offset,
                                 float degrees, Engine::Vec2 origin)
{
    const float radians = degrees / DegreesPerRadian;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (auto& vertex : character.Vertices)
    {
        const float x = vertex.X - mid.X;
        // At 90 degrees with no offset, a corner 2 right of mid lands 2 above the origin, at
        // origin.Y - 2.
        const float y = -(vertex.Y - mid.Y);
        const float rx = x * c - y * s + offset.X;
        const float ry = x * s + y * c + offset.Y;
        vertex = {origin.X + rx, origin.Y - ry};
    }
}

} // namespace Cindervault::UI
