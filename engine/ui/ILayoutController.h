#pragma once

namespace Engine
{

// Components that size or place rectangles when layout runs: first every controller along x over
// the whole tree (parents before children), then along y, since heights (of wrapped text) depend
// on widths.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Self-sizing controllers (size fitters) run before the ones that place children.
    virtual bool SizesSelf() const { return false; }
};

} // namespace Engine
