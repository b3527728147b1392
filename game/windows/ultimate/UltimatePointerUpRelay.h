#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace Cindervault::UI
{

// Tells its owner that the finger that pressed this object was lifted (a slider reports only values).
class UltimatePointerUpRelay : public Engine::Component, public Engine::IPointerUpHandler
{
public:
    explicit UltimatePointerUpRelay(std::function<void()> onUp) : _onUp(std::move(onUp)) {}

    void OnPointerUp(Engine::PointerEventData&) override
    {
        if (_onUp)
            _onUp();
    }

private:
    std::function<void()> _onUp;
};

} // namespace Cindervault::UI
