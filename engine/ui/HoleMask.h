#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine
{

// A darkening layer over its rectangle (usually the whole screen) with holes cut where other
// objects are. Touches inside a hole either reach what is below (PassThroughHoles) or are caught;
// touches outside the holes are caught when BlockOutside, else they pass too.
class HoleMask : public Graphic
{
public:
    enum class HoleShape : uint8_t
    {
        Rectangle,
        Ellipse // the ellipse inside the hole object's rectangle
    };

    HoleMask() { SetColor({0, 0, 0, 0.7f}); }

    // A hole follows its object's rectangle on screen; holes of destroyed or inactive objects close.
    void AddHole(GameObject& target, HoleShape shape = HoleShape::Rectangle);
    void RemoveHole(GameObject& target);
    void ClearHoles() { _holes.clear(); }
    size_t HoleCount() const { return _holes.size(); }

    bool PassThroughHoles() const { return _passThroughHoles; }
    void SetPassThroughHoles(bool value) { _passThroughHoles = value; }
    bool BlockOutside() const { return _blockOutside; }
    void SetBlockOutside(bool value) { _blockOutside = value; }

    // Whether a screen point lies in an open hole.
    bool IsInHole(Vec2 screenPoint) const;

    void Draw(const UiDrawContext& context) override;
    bool IsRaycastLocationValid(Vec2 screenPoint, const Matrix2D& world, const RectF& rect) const override;

private:
    struct Hole
    {
        Ref<GameObject> Target;
        HoleShape Shape;
    };

    bool _passThroughHoles = true;
    bool _blockOutside = true;
    std::vector<Hole> _holes;
};

} // namespace Engine
