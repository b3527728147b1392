#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/BezierCurve.h"

namespace Cindervault::GameLogic::Effects
{

using Utils::Vector3;

// The small vector maths of the particle path flow, in single precision.
class MathFunctions
{
public:
    static float DegreesToRadians(float degrees) { return degrees * 0.0174532905f; }
    static float RadiansToDegrees(float radians) { return radians * 57.29578f; }
    static Engine::Vec2 AngleToVector2D(float degrees);

    // Uniform Catmull-Rom spline through p1 (t = 0) and p2 (t = 1).
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    static Vector3 Add(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    static Vector3 Subtract(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    static Vector3 Scale(Vector3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Add(a, Scale(Subtract(b, a), t)); }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Length(Vector3 a);
    // A vector of length 1e-5 or less has no direction: the zero vector.
    static Vector3 Normalized(Vector3 a);
};

} // namespace Cindervault::GameLogic::Effects
