#pragma once

#include "game/foundation/BezierCurve.h"

namespace Cindervault::GameLogic::Effects
{

// A position on a path and the unit frame there.
struct Path_Point
{
    Utils::Vector3 point;
    Utils::Vector3 forward;
    Utils::Vector3 up;
    Utils::Vector3 right;
};

} // namespace Cindervault::GameLogic::Effects
