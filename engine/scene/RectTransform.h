#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Matrix2D.h"

#include <memory>

namespace Engine
{

class GameObject;

// Placement of a GameObject inside its parent's rectangle.
//
// Coordinates: y grows DOWN everywhere (as on screen and in the DrawList). Anchors and pivot are
// fractions of a rectangle with (0, 0) at its top-left and (1, 1) at its bottom-right. Rotation is
// in degrees about the pivot; positive turns clockwise on screen. "World" space is screen pixels:
// a Canvas scales its root from the 1080 x 1920 reference space to the window, so world positions,
// world corners and pointer positions are all in the same screen pixels.
class RectTransform
{
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}

    GameObject& Object() const { return *_owner; }
    RectTransform* Parent() const;
    std::weak_ptr<const void> LifetimeToken() const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 LocalScale() const { return _localScale; }
    float Rotation() const { return _rotation; }

    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vec2 v) { _pivot = v; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    void SetLocalScale(Vec2 v) { _localScale = v; }
    void SetLocalScale(float uniform) { _localScale = {uniform, uniform}; }
    void SetRotation(float degrees) { _rotation = degrees; }

    // Fills the parent completely (anchors 0..1, no offsets).
    void Stretch();
    // Edges relative to the anchors: offsetMin is the top-left, offsetMax the bottom-right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis (0 = x, 1 = y) so that the rectangle ends up that big.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own local space: the pivot is at the origin.
    RectF Rect() const;
    Vec2 Size() const;

    // The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    float WorldRotation() const;
    Vec2 WorldScale() const;

    Matrix2D LocalMatrix() const;
    Matrix2D WorldMatrix() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    bool WorldToLocal(Vec2 world, Vec2& local) const;

    // Corners in world (screen) space: top-left, top-right, bottom-right, bottom-left.
    void GetWorldCorners(Vec2 corners[4]) const;
    // The axis-aligned box around the world corners.
    RectF WorldBounds() const;

    // False when the transform is degenerate (zero scale) and no local point exists.
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;
    bool Contains(Vec2 screenPoint) const;

    // The same against a known parent rectangle, for walks down the tree that already have it.
    RectF RectIn(const RectF& parentRect) const;
    Matrix2D LocalMatrixIn(const RectF& parentRect) const;
    Vec2 LocalPositionIn(const RectF& parentRect) const;

private:
    RectF ParentRect() const;

    GameObject* _owner;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    Vec2 _localScale{1, 1};
    float _rotation = 0;
};

} // namespace Engine
