#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Cindervault::Tutorial
{

// An overlay the tutorials draw over the game: made once, inactive, on the tutorial layer, and borrowed by
// every step that names it.
class TutorialObjectBase : public Engine::Component
{
public:
    // The class name the tutorial data names the overlay's template by.
    virtual std::string_view ClassName() const = 0;
};

} // namespace Cindervault::Tutorial
