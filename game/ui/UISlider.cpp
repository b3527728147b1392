/*
 * Forwards a bar's progress and caption to the engine widgets, skipping either reference that is
 * empty; progress then reads 0.
 */
#include "game/ui/UISlider.h"

namespace Cindervault::UI
{

void UISlider::UpdateSlider(float progress, const std::string& text)
{
    if (auto* label = _text.Get())
        label->SetText(text);
    if (auto* slider = _slider.Get())
        slider->SetValue(progress);
}

float UISlider::Progress() const
{
    auto* slider = _slider.Get();
    return slider ? slider->Value() : 0;
}

} // namespace Cindervault::UI
