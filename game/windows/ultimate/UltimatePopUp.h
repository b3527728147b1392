#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Cindervault::UI
{

// How the slider and the crosshair pop up: unless it is the first time, the object shrinks away; then it is
// placed anew, grows back and starts. The running pop-up is completed first, so a press never leaves two.
Engine::Tween UltimatePopUp(Engine::Tween& running, Engine::GameObject& object, bool isInitial,
                            float hideTime, float showTime, std::function<void()> place,
                            std::function<void()> ready);

// A uniformly random anchored position inside the area (its centre and size), or inside a rectangle of the
// fallback size around the origin when there is no area.
Engine::Vec2 UltimateRandomPointIn(const Engine::GameObject* area, Engine::Vec2 fallbackSize);

} // namespace Cindervault::UI
