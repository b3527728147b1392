/*
 * Plain value types for colours, points and rectangles; their equality compares each float
 * exactly.
 */
#pragma once

namespace Engine
{

struct Color
{
    float R = 1, G = 1, B = 1, A = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2
{
    float X = 0, Y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Axis-aligned rectangle in screen pixels (origin top-left, y down).
struct RectF
{
    float X = 0, Y = 0, W = 0, H = 0;
    // Right and bottom edges are outside, so of two adjoining rectangles only one holds a shared
    // edge: X 0 with W 10 excludes 10.
    bool Contains(Vec2 p) const { return p.X >= X && p.X < X + W && p.Y >= Y && p.Y < Y + H; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

} // namespace Engine
