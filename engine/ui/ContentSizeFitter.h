#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine
{

// Sizes its own rectangle to what its content asks for (a text's or a layout group's size).
class ContentSizeFitter : public Component, public ILayoutController
{
public:
    enum class FitMode : uint8_t
    {
        Unconstrained,
        MinSize,
        PreferredSize
    };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    void SetLayout(int axis) override;
    bool SizesSelf() const override { return true; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
