#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

// Places children in a row (horizontal) or a column. Controlling the child size sets it from the
// children's min/preferred/flexible sizes; force-expand gives every child a share of the free room
// (as size when controlled, as space around it otherwise).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float v) { _spacing = v; }
    bool ChildControlWidth() const { return _controlWidth; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlWidth(bool v) { _controlWidth = v; }
    void SetChildControlHeight(bool v) { _controlHeight = v; }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandWidth(bool v) { _expandWidth = v; }
    void SetChildForceExpandHeight(bool v) { _expandHeight = v; }

    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}
    Sizes Calc(int axis) const override;

private:
    Sizes ChildSizes(GameObject& child, int axis) const;

    int _mainAxis;
    float _spacing = 0;
    bool _controlWidth = true, _controlHeight = true;
    bool _expandWidth = true, _expandHeight = true;
};

} // namespace Engine
