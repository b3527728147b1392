#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::UI
{

// Where the deferred mana and energy end up: the hero's vitals in the game, a recorder in tests.
class INextMoveGains
{
public:
    virtual ~INextMoveGains() = default;
    virtual void ApplyGain(GlobalEnums::PlayerAttributeType attributeType, const std::string& amount) = 0;
};

} // namespace Cindervault::UI
