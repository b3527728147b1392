/*
 * Turns anchors, pivot, offsets, rotation and scale into rectangles and matrices, working from the
 * parent's rectangle at each call. Nothing is cached, so a change to an ancestor shows in the next
 * query. The In variants compute one level from a given parent rectangle, and WorldAndRect chains
 * them from the root down. Setters given a position or size convert it back into _anchoredPosition
 * or _sizeDelta, so the result depends on the anchors and the parent at the time of the call.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/VecMath.h"

#include <algorithm>

namespace Engine
{
using namespace VecMath;

RectTransform* RectTransform::Parent() const
{
    GameObject* parent = _owner->Parent();
    return parent ? &parent->Transform() : nullptr;
}

std::weak_ptr<const void> RectTransform::LifetimeToken() const
{
    return _owner->LifetimeToken();
}

RectF RectTransform::ParentRect() const
{
    RectTransform* parent = Parent();
    return parent ? parent->Rect() : RectF{};
}

void RectTransform::Stretch()
{
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {0, 0};
    _sizeDelta = {0, 0};
}

// With size delta 100, pivot 0.5 and anchored position 0, the offsets are -50 and 50 on each axis.
Vec2 RectTransform::OffsetMin() const
{
    return _anchoredPosition - Scale(_sizeDelta, _pivot);
}
Vec2 RectTransform::OffsetMax() const
{
    return _anchoredPosition + Scale(_sizeDelta, Vec2{1 - _pivot.X, 1 - _pivot.Y});
}

void RectTransform::SetOffsetMin(Vec2 v)
{
    // The opposite edge is read first because both fields it depends on are about to change.
    // Moving the minimum from -50 to -70 with the maximum at 50 gives size delta 120 and anchored
    // position -10, and the maximum is still -10 + 60 = 50.
    Vec2 max = OffsetMax();
    _sizeDelta = max - v;
    _anchoredPosition = v + Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMax(Vec2 v)
{
    Vec2 min = OffsetMin();
    _sizeDelta = v - min;
    _anchoredPosition = min + Scale(_sizeDelta, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    RectF parent = ParentRect();
    if (axis == 0)
        _sizeDelta.X = size - (_anchorMax.X - _anchorMin.X) * parent.W;
    else
        _sizeDelta.Y = size - (_anchorMax.Y - _anchorMin.Y) * parent.H;
}

Vec2 RectTransform::Size() const
{
    RectF r = Rect();
    return {r.W, r.H};
}

RectF RectTransform::RectIn(const RectF& parent) const
{
    Vec2 size{(_anchorMax.X - _anchorMin.X) * parent.W + _sizeDelta.X,
              (_anchorMax.Y - _anchorMin.Y) * parent.H + _sizeDelta.Y};
    // The parent's X and Y play no part here; they enter through LocalPositionIn. A size of 100
    // with pivot 0.5 gives an origin of -50.
    return {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
}

RectF RectTransform::Rect() const
{
    return RectIn(ParentRect());
}

Vec2 RectTransform::LocalPositionIn(const RectF& parentRect) const
{
    // When the anchors are apart, the reference point lies between them at the pivot's fraction.
    // Anchors 0 to 1 with pivot 0.25 in a parent rect from X -200, width 400, give -200 + 100 =
    // -100 before the anchored position is added.
    Vec2 anchor = Lerp(_anchorMin, _anchorMax, _pivot);
    return Vec2{parentRect.X + parentRect.W * anchor.X, parentRect.Y + parentRect.H * anchor.Y} +
           _anchoredPosition;
}

Matrix2D RectTransform::LocalMatrixIn(const RectF& parentRect) const
{
    return Matrix2D::TRS(LocalPositionIn(parentRect), _rotation, _localScale);
}

Vec2 RectTransform::LocalPosition() const
{
    return LocalPositionIn(ParentRect());
}

void RectTransform::SetLocalPosition(Vec2 p)
{
    // Shifting by the difference leaves the anchors alone: an anchored position of 10 at local 40,
    // moved to 55, becomes 25.
    _anchoredPosition = _anchoredPosition + (p - LocalPosition());
}

Matrix2D RectTransform::LocalMatrix() const
{
    return LocalMatrixIn(ParentRect());
}

namespace
{

// The world matrix and the rect of t, each ancestor's rect worked out once on the way down: asking every
// level for its parent's rect afresh costs the square of the depth.
void WorldAndRect(const RectTransform& t, Matrix2D& world, RectF& rect)
{
    const RectTransform* parent = t.Parent();
    if (!parent)
    {
        world = t.LocalMatrixIn({});
        rect = t.RectIn({});
        return;
    }
    Matrix2D parentWorld;
    RectF parentRect;
    WorldAndRect(*parent, parentWorld, parentRect);
    // The parent's matrix stands on the left because it applies last, after the local one has
    // brought the point into the parent's space.
    world = parentWorld * t.LocalMatrixIn(parentRect);
    rect = t.RectIn(parentRect);
}

} // namespace

Matrix2D RectTransform::WorldMatrix() const
{
    Matrix2D world;
    RectF rect;
    WorldAndRect(*this, world, rect);
    return world;
}

Vec2 RectTransform::WorldPosition() const
{
    RectTransform* parent = Parent();
    Vec2 local = LocalPosition();
    // The object's own rotation and scale turn about the pivot and cannot move it, so the parent's
    // matrix is enough.
    return parent ? parent->WorldMatrix().Apply(local) : local;
}

void RectTransform::SetWorldPosition(Vec2 p)
{
    RectTransform* parent = Parent();
    Vec2 local = p;
    // A parent with no inverse offers no local point to aim for, so the position stays as it was.
    if (parent && !parent->WorldToLocal(p, local))
        return;
    SetLocalPosition(local);
}

float RectTransform::WorldRotation() const
{
    RectTransform* parent = Parent();
    return parent ? parent->WorldRotation() + _rotation : _rotation;
}

Vec2 RectTransform::WorldScale() const
{
    RectTransform* parent = Parent();
    return parent ? Scale(parent->WorldScale(), _localScale) : _localScale;
}

// On false, local keeps the value the caller gave it.
bool RectTransform::WorldToLocal(Vec2 world, Vec2& local) const
{
    Matrix2D inverse;
    if (!WorldMatrix().Inverse(inverse))
        return false;
    local = inverse.Apply(world);
    return true;
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) const
{
    Matrix2D world;
    RectF r;
    WorldAndRect(*this, world, r);
    corners[0] = world.Apply({r.X, r.Y});
    corners[1] = world.Apply({r.X + r.W, r.Y});
    corners[2] = world.Apply({r.X + r.W, r.Y + r.H});
    corners[3] = world.Apply({r.X, r.Y + r.H});
}

RectF RectTransform::WorldBounds() const
{
    Vec2 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared. A
    // centred 100 by 40 rectangle turned by 90 degrees has bounds about 40 wide and 100 high.
    float minX = std::min({c[0].X, c[1].X, c[2].X, c[3].X});
    float maxX = std::max({c[0].X, c[1].X, c[2].X, c[3].X});
    float minY = std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    float maxY = std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const
{
    return WorldToLocal(screenPoint, localPoint);
}

bool RectTransform::Contains(Vec2 screenPoint) const
{
    Vec2 local;
    if (!WorldToLocal(screenPoint, local))
        return false;
    // Testing in local space respects rotation, so a point inside WorldBounds may still be outside
    // the rectangle.
    return Rect().Contains(local);
}

} // namespace Engine
