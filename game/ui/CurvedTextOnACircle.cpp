/*
 * Supplies the circular kind of curved text: it tells the base class when its settings changed and
 * where each character goes. The position across the text becomes an angle, the line number
 * becomes a radius, and together they give the offset and turn.
 */
#include "game/ui/CurvedTextOnACircle.h"

#include "game/ui/TextBending.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::UI
{

// Stores the current values on each call, so one change is reported once and the caller must act
// on it.
bool CurvedTextOnACircle::ParametersHaveChanged()
{
    const float maxDegrees = static_cast<float>(_settings.MaxDegreesPerLetter);
    const bool changed = _settings.Radius != _oldRadius || _settings.ArcDegrees != _oldArcDegrees ||
                         _settings.AngularOffset != _oldAngularOffset ||
                         maxDegrees != _oldMaxDegreesPerLetter;
    _oldRadius = _settings.Radius;
    _oldArcDegrees = _settings.ArcDegrees;
    _oldAngularOffset = _settings.AngularOffset;
    _oldMaxDegreesPerLetter = maxDegrees;
    return changed;
}

CurvedTextOnACurve::Placement
CurvedTextOnACircle::ComputeTransformationMatrix(Engine::Vec2, float t,
                                                 const Engine::TextLayoutResult& layout, int characterIndex)
{
    const int lines = static_cast<int>(layout.Lines.size());
    // An average by whole-number division: 23 characters on 2 lines count as 11.
    const int perLine = lines > 0 ? static_cast<int>(layout.Characters.size()) / lines : 0;
    const float arc =
        std::min(_settings.ArcDegrees, static_cast<float>(perLine * _settings.MaxDegreesPerLetter));
    // Text is centred on AngularOffset. The arc is capped per letter, so 5 characters at 10
    // degrees each span 50 degrees, not 90.
    const float degrees = _settings.AngularOffset + (t - 0.5f) * arc;
    const float a = degrees / TextBending::DegreesPerRadian;
    const int line = layout.Characters[static_cast<size_t>(characterIndex)].Line;
    // With radius 100 and a first-line ascent of 20, the second line runs at radius 80.
    const float r = _settings.Radius - FirstLineTop(layout) * static_cast<float>(line);
    Placement placement;
    placement.Position = {std::cos(a) * r, -std::sin(a) * r};
    // At offset -90 and t = 0.5 the character sits at (0, r), upright with a turn of 0. At t = 1
    // on a 90 degree arc the angle is -45, so the turn is -45, leaning clockwise.
    placement.Degrees = -std::atan2(std::sin(a), std::cos(a)) * TextBending::DegreesPerRadian - 90;
    return placement;
}

} // namespace Cindervault::UI
