#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

// Vector arithmetic kept out of namespace Engine itself so that it cannot collide with operators
// another module may declare for Vec2; files that want it say `using namespace Engine::VecMath`.
namespace Engine::VecMath
{

inline Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline Vec2 operator-(Vec2 a)
{
    return {-a.X, -a.Y};
}
inline Vec2 operator*(Vec2 a, float s)
{
    return {a.X * s, a.Y * s};
}
inline Vec2 operator*(float s, Vec2 a)
{
    return {a.X * s, a.Y * s};
}
inline Vec2 operator/(Vec2 a, float s)
{
    return {a.X / s, a.Y / s};
}
inline Vec2 Scale(Vec2 a, Vec2 b)
{
    return {a.X * b.X, a.Y * b.Y};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t)
{
    return {a.X + (b.X - a.X) * t.X, a.Y + (b.Y - a.Y) * t.Y};
}
inline float Dot(Vec2 a, Vec2 b)
{
    return a.X * b.X + a.Y * b.Y;
}
inline float Length(Vec2 a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y);
}

} // namespace Engine::VecMath
