#pragma once

namespace Engine
{

// Size wishes a component reports to layout groups and size fitters. A negative value means
// "no opinion"; among components with an opinion the highest priority wins.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Layout elements that ignore layout are left where they are by groups.
    virtual bool IgnoreLayout() const { return false; }
};

} // namespace Engine
