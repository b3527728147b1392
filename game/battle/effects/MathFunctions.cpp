/*
 * Stateless vector and spline arithmetic, from which the path code builds its positions and
 * frames.
 */
#include "game/battle/effects/MathFunctions.h"

#include <cmath>

namespace Cindervault::GameLogic::Effects
{

// 0 degrees gives (1, 0) and 90 degrees gives (0, 1).
Engine::Vec2 MathFunctions::AngleToVector2D(float degrees)
{
    const float radians = DegreesToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

namespace
{

float CatmullRomAxis(float p0, float p1, float p2, float p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only p1 is left and at t = 1 the terms sum to p2; p0 and p3 just shape the bend.
    // Evenly spaced values 0, 1, 2, 3 give 1.5 at t = 0.5.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

Vector3 MathFunctions::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    return {CatmullRomAxis(p0.X, p1.X, p2.X, p3.X, t), CatmullRomAxis(p0.Y, p1.Y, p2.Y, p3.Y, t),
            CatmullRomAxis(p0.Z, p1.Z, p2.Z, p3.Z, t)};
}

// The order of the arguments matters: swapping a and b flips the result.
Vector3 MathFunctions::Cross(Vector3 a, Vector3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float MathFunctions::Length(Vector3 a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

Vector3 MathFunctions::Normalized(Vector3 a)
{
    const float length = Length(a);
    return length > 1e-5f ? Scale(a, 1.0f / length) : Vector3{};
}

} // namespace Cindervault::GameLogic::Effects
