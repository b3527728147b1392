#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Cindervault::UI
{

// A progress bar with its text, such as "35/120" over a health bar.
class UISlider : public Engine::Component
{
public:
    UISlider(Engine::Slider& slider, Engine::Text* text) : _slider(slider), _text(text) {}

    void UpdateSlider(float progress, const std::string& text);
    float Progress() const;

private:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _text;
};

} // namespace Cindervault::UI
