/*
 * Places each character on the curve y = base^x and turns it to match the slope there.
 */
#include "game/ui/CurvedTextOnAExp.h"

#include "game/ui/TextBending.h"

#include <cmath>

namespace Cindervault::UI
{

bool CurvedTextOnAExp::ParametersHaveChanged()
{
    // The old base starts at the largest float, so the first check reports a change for ordinary
    // bases.
    const bool changed = _expBase != _oldExpBase;
    _oldExpBase = _expBase;
    return changed;
}

CurvedTextOnACurve::Placement
CurvedTextOnAExp::ComputeTransformationMatrix(Engine::Vec2 mid, float, const Engine::TextLayoutResult& layout,
                                              int characterIndex)
{
    const float y = std::pow(_expBase, mid.X);
    const int line = layout.Characters[static_cast<size_t>(characterIndex)].Line;
    Placement placement;
    placement.Position = {mid.X, y - FirstLineTop(layout) * static_cast<float>(line)};
    // The slope of b^x is ln(b) * b^x: with base 1.3 at x = 0 it is about 0.262, which gives
    // roughly 14.7 degrees.
    placement.Degrees = std::atan(std::log(_expBase) * y) * TextBending::DegreesPerRadian;
    return placement;
}

} // namespace Cindervault::UI
