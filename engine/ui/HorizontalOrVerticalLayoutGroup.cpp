/*
 * Lays children out one after another along the main axis and independently of each other across
 * it. Size wishes are summed along the main axis, while across it the largest one counts.
 * Placement recomputes those totals, then moves every child from minimum towards preferred size
 * and shares any room left by flexible weight.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace Engine
{

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(GameObject& child, int axis) const
{
    bool control = axis == 0 ? _controlWidth : _controlHeight;
    bool expand = axis == 0 ? _expandWidth : _expandHeight;
    Sizes s;
    if (control)
    {
        s.Min = LayoutUtility::GetMinSize(child, axis);
        s.Preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.Flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        Vec2 size = child.Transform().Size();
        s.Min = s.Preferred = axis == 0 ? size.X : size.Y;
    }
    // Force-expand guarantees a weight of at least 1, so even a child with no flexible wish takes
    // part in sharing.
    if (expand)
        s.Flexible = std::max(s.Flexible, 1.0f);
    return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const
{
    auto children = LayoutChildren();
    Sizes total;
    bool along = axis == _mainAxis;
    for (GameObject* child : children)
    {
        Sizes s = ChildSizes(*child, axis);
        if (along)
        {
            total.Min += s.Min;
            total.Preferred += s.Preferred;
            total.Flexible += s.Flexible;
        }
        else
        {
            total.Min = std::max(total.Min, s.Min);
            total.Preferred = std::max(total.Preferred, s.Preferred);
            total.Flexible = std::max(total.Flexible, s.Flexible);
        }
    }
    // Spacing lies only between children: three children have two gaps.
    if (along && children.size() > 1)
    {
        total.Min += _spacing * (children.size() - 1);
        total.Preferred += _spacing * (children.size() - 1);
    }
    total.Min += PaddingTotal(axis);
    total.Preferred = std::max(total.Preferred + PaddingTotal(axis), total.Min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis)
{
    auto children = LayoutChildren();
    float size = OwnSize(axis);
    float inner = size - PaddingTotal(axis);
    float alignment = AlignmentOnAxis(axis);
    bool control = axis == 0 ? _controlWidth : _controlHeight;

    if (axis != _mainAxis)
    {
        for (GameObject* child : children)
        {
            Sizes s = ChildSizes(*child, axis);
            // A flexible child fills the inner room; another stops at its preferred size. With
            // inner room 180, a preferred size of 120 stays 120. Neither goes below its minimum,
            // even if it then overflows.
            float required = std::clamp(inner, s.Min, s.Flexible > 0 ? std::max(s.Min, size) : s.Preferred);
            if (!control)
            {
                Vec2 own = child->Transform().Size();
                required = axis == 0 ? own.X : own.Y;
            }
            float start = PaddingStart(axis) + (inner - required) * alignment;
            SetChildAlongAxis(*child, axis, start, control ? required : -1);
        }
        return;
    }

    Sizes total = Calc(axis);
    float position = PaddingStart(axis);
    // Alignment moves the row as a whole only when no child can absorb the spare room.
    if (total.Flexible == 0 && total.Preferred < size)
        position += (size - total.Preferred) * alignment;
    // Totals include padding and spacing, hence the comparison with the full size. Two children of
    // minimum 20 and preferred 50 with spacing 10 total 50 and 110; at size 80 the factor is 0.5,
    // so each gets 35.
    float lerp = 0;
    if (total.Min != total.Preferred)
        lerp = std::clamp((size - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f);
    float perFlexible = 0;
    // With 100 left over and weights 1 and 3, a unit is worth 25, giving 25 and 75.
    if (size > total.Preferred && total.Flexible > 0)
        perFlexible = (size - total.Preferred) / total.Flexible;

    for (GameObject* child : children)
    {
        Sizes s = ChildSizes(*child, axis);
        float childSize = s.Min + (s.Preferred - s.Min) * lerp + s.Flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
        {
            Vec2 own = child->Transform().Size();
            float actual = axis == 0 ? own.X : own.Y;
            // An uncontrolled child keeps its size and is aligned within its slot: 60 in a slot of
            // 100 at alignment 0.5 moves by 20.
            SetChildAlongAxis(*child, axis, position + (childSize - actual) * alignment, -1);
        }
        position += childSize + _spacing;
    }
}

} // namespace Engine
