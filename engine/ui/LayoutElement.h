/*
 * Stores layout sizes set by hand and reports them through the layout element interface. The
 * setters only store, so a new value shows when a layout next asks for it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine
{

// Overrides the sizes a layout group sees for this object (priority 1 beats graphics' own sizes).
class LayoutElement : public Component, public ILayoutElement
{
public:
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _priority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float v) { _minWidth = v; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    void SetMinHeight(float v) { _minHeight = v; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    void SetLayoutPriority(int v) { _priority = v; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }

private:
    // Negative means no opinion: LayoutUtility skips it and uses the object's other elements. Zero
    // is a real answer, so a preferred width of 0 at priority 1 beats another element's 80 at
    // priority 0, unless the minimum is larger.
    float _minWidth = -1, _preferredWidth = -1, _flexibleWidth = -1;
    float _minHeight = -1, _preferredHeight = -1, _flexibleHeight = -1;
    int _priority = 1;
    bool _ignoreLayout = false;
};

} // namespace Engine
