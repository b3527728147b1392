#pragma once

namespace Cindervault::Utils
{

struct Vector3
{
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

// A cubic Bezier curve; flying particles travel along these.
class BezierCurve
{
public:
    BezierCurve() = default;
    BezierCurve(Vector3 point0, Vector3 point1, Vector3 point2, Vector3 point3)
        : _point0(point0), _point1(point1), _point2(point2), _point3(point3)
    {
    }

    Vector3 Point0() const { return _point0; }
    Vector3 Point1() const { return _point1; }
    Vector3 Point2() const { return _point2; }
    Vector3 Point3() const { return _point3; }

    // `time` is not clamped: outside [0, 1] the curve is extrapolated.
    Vector3 CalculatePoint(float time) const;

    // A curve from start to end that first swings back by `returnDistance`, its inner points scattered by
    // up to `range`. Draws, in order: a point in the unit circle, a float in [-range, range], again both.
    static BezierCurve GenerateRandomCurveWithBackOffset(Vector3 start, Vector3 end, float range,
                                                         float returnDistance);

private:
    Vector3 _point0;
    Vector3 _point1;
    Vector3 _point2;
    Vector3 _point3;
};

} // namespace Cindervault::Utils
