#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/GlobalEnums.h"

#include <functional>

namespace Cindervault::GameLogic::Effects
{

class IEffectParameters;

// The one component of every effect template: it knows its kind and how to play itself. The effects
// manager counts an instance as free again once its object is inactive, so each kind deactivates its
// object when it is done.
class EffectBase : public Engine::Component
{
public:
    GlobalEnums::EffectType EffectType = GlobalEnums::EffectType::None;

    // Called by the manager after placing the instance; parameters of a kind the effect does not read are
    // ignored.
    virtual void Show(const IEffectParameters* parameters) = 0;

protected:
    // Runs the action after the seconds of game time, unless the effect is gone by then.
    Engine::Sequence After(double seconds, std::function<void()> action);
};

} // namespace Cindervault::GameLogic::Effects
