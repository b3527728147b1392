#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/TextLayout.h"

namespace Cindervault::UI
{

// The per-character step the curved labels share. Curves are worked out y up with angles counter-clockwise,
// as they are drawn on paper; the layout's vertices are y down.
class TextBending
{
public:
    static constexpr float DegreesPerRadian = 57.29578f;

    // Moves the character's quad so that its mid-baseline point `mid` goes to `origin` + `offset`
    // (offset y up), turned by `degrees` counter-clockwise about that point.
    static void PlaceCharacter(Engine::CharacterInfo& character, Engine::Vec2 mid, Engine::Vec2 offset,
                               float degrees, Engine::Vec2 origin);
};

} // namespace Cindervault::UI
