/*
 * Shared steps for layout groups: picking the children to place, reading the alignment and placing
 * a child on one axis without touching the other. Axis 0 is horizontal; any other value counts as
 * vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine
{

std::vector<GameObject*> LayoutGroup::LayoutChildren() const
{
    std::vector<GameObject*> result;
    for (auto& child : Object().Children())
        if (child->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*child))
            result.push_back(child.get());
    return result;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    int a = static_cast<int>(_childAlignment);
    // Reads the alignment as a cell in rows of three: value 5 is column 2, row 1, which gives 1
    // across and 0.5 down.
    int step = axis == 0 ? a % 3 : a / 3;
    return step * 0.5f;
}

float LayoutGroup::OwnSize(int axis) const
{
    Vec2 size = Transform().Size();
    return axis == 0 ? size.X : size.Y;
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float position, float size)
{
    RectTransform& t = child.Transform();
    Vec2 anchorMin = t.AnchorMin(), anchorMax = t.AnchorMax(), sizeDelta = t.SizeDelta(),
         anchored = t.AnchoredPosition();
    Vec2 pivot = t.Pivot();
    Vec2 current = t.Size();
    if (axis == 0)
    {
        anchorMin.X = anchorMax.X = 0;
        sizeDelta.X = size >= 0 ? size : current.X;
        // The anchored position refers to the pivot, not the edge: position 10, size 40 and pivot
        // 0.5 give 30.
        anchored.X = position + sizeDelta.X * pivot.X;
    }
    else
    {
        anchorMin.Y = anchorMax.Y = 0;
        sizeDelta.Y = size >= 0 ? size : current.Y;
        anchored.Y = position + sizeDelta.Y * pivot.Y;
    }
    t.SetAnchors(anchorMin, anchorMax);
    t.SetSizeDelta(sizeDelta);
    t.SetAnchoredPosition(anchored);
}

} // namespace Engine
