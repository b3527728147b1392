#pragma once

#include "engine/core/Geometry.h"

#include <utility>

namespace Cindervault::GameLogic::Effects
{

// How a floating text looks in one style: a top-to-bottom gradient over white, or a plain colour, and
// the range its size may shrink to.
class TextStyleSettings
{
public:
    bool IsGradient = false;
    std::pair<Engine::Color, Engine::Color> GradientPreset{Engine::Color::White(), Engine::Color::White()};
    Engine::Color TextColor = Engine::Color::White();
    float TextMinSize = 18;
    float TextMaxSize = 50;
};

} // namespace Cindervault::GameLogic::Effects
