/*
 * Declares the circular layout with its settings and a copy of the values last seen. Callers edit
 * the settings through Parameters, and the comparison with that copy lets the base class notice
 * the edit at its next Update, with no further call.
 */
#pragma once

#include "game/ui/CurvedTextOnACurve.h"

#include <limits>

namespace Cindervault::UI
{

// Characters along an arc; lower lines run on smaller circles.
class CurvedTextOnACircle : public CurvedTextOnACurve
{
public:
    struct Settings
    {
        float Radius = 10;
        float ArcDegrees = 90;
        float AngularOffset = -90;
        int MaxDegreesPerLetter = 360;
    };

    explicit CurvedTextOnACircle(const Settings& settings) : _settings(settings) {}

    Settings& Parameters() { return _settings; }

protected:
    bool ParametersHaveChanged() override;
    Placement ComputeTransformationMatrix(Engine::Vec2 mid, float t, const Engine::TextLayoutResult& layout,
                                          int characterIndex) override;

private:
    Settings _settings;
    // The copies start at a value that ordinary settings do not have, so the first comparison
    // reports a change.
    float _oldRadius = std::numeric_limits<float>::max();
    float _oldArcDegrees = std::numeric_limits<float>::max();
    float _oldAngularOffset = std::numeric_limits<float>::max();
    float _oldMaxDegreesPerLetter = std::numeric_limits<float>::max();
};

} // namespace Cindervault::UI
