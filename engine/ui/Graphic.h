#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix2D.h"

namespace Engine
{

// What a graphic needs to draw itself: where its rectangle is on screen and what its canvas
// groups and masks above it say.
struct UiDrawContext
{
    DrawList& List;
    Matrix2D World;
    RectF Rect;      // the graphic's rectangle in its local space
    float Alpha = 1; // product of the canvas groups above
    const RectF* Clip = nullptr;

    // Corners in local space, order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const Vec2 local[4], const Vec2 uvs[4], const Color colors[4]) const;
    void AddQuad(TextureId texture, RectF local, Vec2 uvMin, Vec2 uvMax, Color color) const;
};

// Base of everything a canvas draws and a pointer can hit.
class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // Multiplied with the colour when drawing; buttons use it for their pressed/disabled look so
    // that the colour the game set stays as it was.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The colour drawn, with tint and inherited alpha.
    Color DrawColor(float inheritedAlpha) const;

    virtual void Draw(const UiDrawContext& context) = 0;
    // Whether a screen point that lies inside the rectangle counts as a hit; masks with holes refine it.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Matrix2D& world, const RectF& rect) const;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine
