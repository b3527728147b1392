/*
 * Evaluates a cubic Bezier curve from its four control points, and builds random curves that pull
 * back from the start before heading to the end. The generator fixes the first and last control
 * points to the given start and end and randomises only the two between, so the resulting curve
 * still begins and finishes exactly where the caller asked. Scatter affects X and Y only; Z
 * follows the line from start to end. Evaluation changes nothing in the curve, so a tween can hold
 * a copy and sample it each frame.
 */
#include "game/foundation/BezierCurve.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Cindervault::Utils
{

// The Bernstein weights a, b, c and d add up to 1, so the result is a weighted average of the four
// points while time stays within [0, 1]. At 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0 only
// _point0 counts and at 1 only _point3, so a finished move lands on the end point.
Vector3 BezierCurve::CalculatePoint(float time) const
{
    const float t = time;
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return {a * _point0.X + b * _point1.X + c * _point2.X + d * _point3.X,
            a * _point0.Y + b * _point1.Y + c * _point2.Y + d * _point3.Y,
            a * _point0.Z + b * _point1.Z + c * _point2.Z + d * _point3.Z};
}

// With start (0, 0, 0), end (3, 4, 0), returnDistance 10 and range 0, the distance is 5 and the
// direction (0.6, 0.8, 0), so the inner points become (-6, -8, 0) and (1.5, 2, 0). The curve is
// pulled towards those inner points but does not in general pass through them, so the visible
// swing back is shorter than returnDistance.
BezierCurve BezierCurve::GenerateRandomCurveWithBackOffset(Vector3 start, Vector3 end, float range,
                                                           float returnDistance)
{
    const float dx = end.X - start.X;
    const float dy = end.Y - start.Y;
    const float dz = end.Z - start.Z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    Vector3 direction;
    // When start and end practically coincide, direction keeps its zero default. This avoids a
    // division by zero that would put NaN into the control points; the back point then lies at the
    // start plus its scatter.
    if (distance > 1e-5f)
        direction = {dx / distance, dy / distance, dz / distance};

    // The draws are separate statements so their order is fixed. Swapping them would hand
    // different random values to each inner point for the same random sequence.
    const Engine::Vec2 c1 = Engine::Random::InsideUnitCircle();
    const float r1 = Engine::Random::Range(-range, range);
    const Engine::Vec2 c2 = Engine::Random::InsideUnitCircle();
    const float r2 = Engine::Random::Range(-range, range);

    // A point of the unit circle times a factor no larger than range in size moves the control
    // point by at most range in the XY plane.
    const Vector3 back = {start.X - direction.X * returnDistance + c1.X * r1,
                          start.Y - direction.Y * returnDistance + c1.Y * r1,
                          start.Z - direction.Z * returnDistance};
    // The second inner point scatters around the midpoint of start and end, with its own pair of
    // draws, so the two bends vary independently.
    const Vector3 middle = {(start.X + end.X) * 0.5f + c2.X * r2, (start.Y + end.Y) * 0.5f + c2.Y * r2,
                            (start.Z + end.Z) * 0.5f};
    return BezierCurve(start, back, middle, end);
}

} // namespace Cindervault::Utils
