#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

#include <vector>

namespace Engine
{

struct Padding
{
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Base of the groups that place their active children (those not ignoring layout). Children get
// anchors and pivot-relative positions from the top-left of the group's rectangle.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController
{
public:
    Engine::Padding GetPadding() const { return _padding; }
    void SetPadding(Engine::Padding padding) { _padding = padding; }
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }

    float MinWidth() const override { return Calc(0).Min; }
    float PreferredWidth() const override { return Calc(0).Preferred; }
    float FlexibleWidth() const override { return Calc(0).Flexible; }
    float MinHeight() const override { return Calc(1).Min; }
    float PreferredHeight() const override { return Calc(1).Preferred; }
    float FlexibleHeight() const override { return Calc(1).Flexible; }

protected:
    struct Sizes
    {
        float Min = 0, Preferred = 0, Flexible = 0;
    };
    virtual Sizes Calc(int axis) const = 0;

    std::vector<GameObject*> LayoutChildren() const;
    float PaddingStart(int axis) const { return axis == 0 ? _padding.Left : _padding.Top; }
    float PaddingTotal(int axis) const
    {
        return axis == 0 ? _padding.Left + _padding.Right : _padding.Top + _padding.Bottom;
    }
    // 0, 0.5 or 1 along the axis, from the child alignment.
    float AlignmentOnAxis(int axis) const;
    float OwnSize(int axis) const;
    // Places a child's edge at `position` from the group's top-left (or left) edge; a negative size
    // keeps the child's own size.
    static void SetChildAlongAxis(GameObject& child, int axis, float position, float size);

private:
    Engine::Padding _padding;
    TextAlignment _childAlignment = TextAlignment::TopLeft;
};

} // namespace Engine
