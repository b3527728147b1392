/*
 * Takes quads from a graphic's local space to the screen for the draw list, and takes pointer
 * positions the opposite way to test for hits. The colour drawn combines the set colour, the state
 * tint and the inherited alpha.
 */
#include "engine/ui/Graphic.h"

namespace Engine
{

void UiDrawContext::AddQuad(TextureId texture, const Vec2 local[4], const Vec2 uvs[4],
                            const Color colors[4]) const
{
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i)
        screen[i] = World.Apply(local[i]);
    List.AddQuad(texture, screen, uvs, colors, Clip);
}

// Expands the rectangle into corners and passes them to the overload above, which applies the
// world matrix and the clip.
void UiDrawContext::AddQuad(TextureId texture, RectF r, Vec2 uvMin, Vec2 uvMax, Color color) const
{
    const Vec2 local[4] = {{r.X, r.Y}, {r.X + r.W, r.Y}, {r.X + r.W, r.Y + r.H}, {r.X, r.Y + r.H}};
    const Vec2 uvs[4] = {{uvMin.X, uvMin.Y}, {uvMax.X, uvMin.Y}, {uvMax.X, uvMax.Y}, {uvMin.X, uvMax.Y}};
    const Color colors[4] = {color, color, color, color};
    AddQuad(texture, local, uvs, colors);
}

Color Graphic::DrawColor(float inheritedAlpha) const
{
    return {_color.R * _stateTint.R, _color.G * _stateTint.G, _color.B * _stateTint.B,
            _color.A * _stateTint.A * inheritedAlpha};
}

bool Graphic::IsRaycastLocationValid(Vec2 screenPoint, const Matrix2D& world, const RectF& rect) const
{
    Matrix2D inverse;
    // A matrix with no inverse, such as one scaled to zero, gives no local point to test, so
    // nothing is hit.
    if (!world.Inverse(inverse))
        return false;
    return rect.Contains(inverse.Apply(screenPoint));
}

} // namespace Engine
