/*
 * Samples a chain of control points by distance. SetPoints must come first: it stores the points
 * and a table of running lengths. GetPathPoint then brings the distance into range, finds the
 * segment that holds it, interpolates between that segment's ends and builds the frame there.
 * Sampling writes its working values into members, so one path must not be sampled from two
 * threads at once.
 */
#include "game/battle/effects/Path.h"

#include "game/battle/effects/MathFunctions.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::GameLogic::Effects
{

using M = MathFunctions;

void Path::SetPoints(const std::vector<Vector3>& points, const std::vector<Vector3>& ups, bool isCircuit)
{
    _isCircuit = isCircuit;
    _points.assign(points.begin(), points.end());
    _numPoints = static_cast<int>(_points.size());
    _upDirections.assign(ups.begin(), ups.begin() + std::min(ups.size(), _points.size()));
    _upDirections.resize(_points.size());

    TotalDistance = 0;
    // A circuit has one more entry, for the segment back to the start. A square of side 10 gives
    // 0, 10, 20, 30, 40 as a circuit and 0, 10, 20, 30 when open. Lengths are straight lines
    // between points, even when the path is sampled as a spline.
    _distances.assign(static_cast<size_t>(_numPoints) + (isCircuit ? 1 : 0), 0.0f);
    if (_numPoints == 0)
        return;
    for (int i = 0; i < _numPoints - 1; ++i)
    {
        _distances[i] = TotalDistance;
        TotalDistance += M::Length(M::Subtract(_points[i + 1], _points[i]));
    }
    if (isCircuit)
    {
        _distances[_numPoints - 1] = TotalDistance;
        TotalDistance += M::Length(M::Subtract(_points[0], _points[_numPoints - 1]));
    }
    _distances.back() = TotalDistance;
}

float Path::WrapOrClamp(float distance) const
{
    // A path of length 0 (or a distance that is no number) has one place to be: its start.
    if (!(TotalDistance > 0) || !std::isfinite(distance))
        return 0;
    if (!_isCircuit)
        return std::clamp(distance, 0.0f, TotalDistance);
    // On a circuit of length 200, 250 becomes 50 and -30 becomes 170. More than one lap backwards
    // leaves a negative remainder, which the next step lifts: -250 gives -50, then 150.
    float d = std::fmod(TotalDistance + distance, TotalDistance);
    if (d < 0)
        d += TotalDistance;
    return d;
}

// Index of the table entry that ends the segment holding d: with 0, 10, 20, 30, a d of 15 gives 2.
// The last entry needs no test, and a single open point gives 0, meaning no segment.
int Path::SegmentEnd(float d) const
{
    const int last = static_cast<int>(_distances.size()) - 1;
    for (int k = 1; k < last; ++k)
        if (_distances[k] >= d)
            return k;
    return std::max(last, 0);
}

Path_Point Path::GetPathPoint(float distance, bool isSmooth)
{
    if (_numPoints == 0)
        return _pathPoint;

    const int n = _numPoints;
    const float d = WrapOrClamp(distance);
    const int k = SegmentEnd(d);
    if (k == 0)
        _interpolation = 0;
    else
    {
        const float span = _distances[k] - _distances[k - 1];
        // Two points at the same place make a span of 0, which must not be divided by.
        _interpolation = span > 0 ? std::clamp((d - _distances[k - 1]) / span, 0.0f, 1.0f) : 0.0f;
    }
    const float t = _interpolation;

    // The closing segment of a circuit ends at entry n, which is point 0 again: with 4 points, k =
    // 4 picks 2, 3, 0, 1. An open path repeats its end points instead, so k = 1 picks 0, 0, 1, 2.
    const int m = k % n;
    if (_isCircuit)
        _four_indices = {(m + n - 2) % n, (m + n - 1) % n, m, (m + 1) % n};
    else
        _four_indices = {std::clamp(m - 2, 0, n - 1), std::clamp(m - 1, 0, n - 1), m,
                         std::clamp(m + 1, 0, n - 1)};
    for (int i = 0; i < 4; ++i)
        _four_points[i] = _points[_four_indices[i]];

    const auto& p = _four_points;
    Vector3 point;
    Vector3 forward;
    if (isSmooth)
    {
        point = M::CatmullRom(p[0], p[1], p[2], p[3], t);
        // The direction is taken from a small step ahead on the curve; its length does not matter,
        // as it is normalized below.
        forward = M::Subtract(M::CatmullRom(p[0], p[1], p[2], p[3], t + 0.01f), point);
    }
    else
    {
        point = M::Lerp(p[1], p[2], t);
        forward = M::Subtract(p[2], p[1]);
    }
    forward = M::Normalized(forward);
    const Vector3 upHint = M::Lerp(_upDirections[_four_indices[1]], _upDirections[_four_indices[2]], t);
    // Right must come before up, which is rebuilt from it to stand square to forward. A hint that
    // is zero or parallel to forward leaves both as zero vectors.
    const Vector3 right = M::Normalized(M::Cross(upHint, forward));
    const Vector3 up = M::Normalized(M::Cross(forward, right));

    _pathPoint = {point, forward, up, right};
    return _pathPoint;
}

} // namespace Cindervault::GameLogic::Effects
