#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

namespace Engine
{

// Affine 2D transform: x' = A*x + C*y + Tx, y' = B*x + D*y + Ty. Screen space has y down, so a
// positive rotation turns clockwise on screen.
struct Matrix2D
{
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    static Matrix2D Identity() { return {}; }
    static Matrix2D Translation(Vec2 t) { return {1, 0, 0, 1, t.X, t.Y}; }
    static Matrix2D Scaling(Vec2 s) { return {s.X, 0, 0, s.Y, 0, 0}; }
    static Matrix2D Rotation(float degrees)
    {
        float r = degrees * 3.14159265358979f / 180.0f;
        float c = std::cos(r), s = std::sin(r);
        return {c, s, -s, c, 0, 0};
    }
    // Translation * Rotation * Scale, the order a transform applies its parts in.
    static Matrix2D TRS(Vec2 t, float degrees, Vec2 s)
    {
        Matrix2D m = Rotation(degrees);
        m.A *= s.X;
        m.B *= s.X;
        m.C *= s.Y;
        m.D *= s.Y;
        m.Tx = t.X;
        m.Ty = t.Y;
        return m;
    }

    Vec2 Apply(Vec2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }

    float Determinant() const { return A * D - B * C; }

    // A degenerate transform (a scale of zero) has no inverse; the caller learns it from false.
    bool Inverse(Matrix2D& out) const
    {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return false;
        float inv = 1.0f / det;
        out.A = D * inv;
        out.B = -B * inv;
        out.C = -C * inv;
        out.D = A * inv;
        out.Tx = -(out.A * Tx + out.C * Ty);
        out.Ty = -(out.B * Tx + out.D * Ty);
        return true;
    }

    friend Matrix2D operator*(const Matrix2D& l, const Matrix2D& r)
    {
        return {l.A * r.A + l.C * r.B, l.B * r.A + l.D * r.B,          l.A * r.C + l.C * r.D,
                l.B * r.C + l.D * r.D, l.A * r.Tx + l.C * r.Ty + l.Tx, l.B * r.Tx + l.D * r.Ty + l.Ty};
    }
};

} // namespace Engine
