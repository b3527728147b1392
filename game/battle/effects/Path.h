#pragma once

#include "game/battle/effects/Path_Point.h"

#include <array>
#include <vector>

namespace Cindervault::GameLogic::Effects
{

// A chain of control points sampled by distance, straight or as a Catmull-Rom spline, with a moving
// frame (forward, up, right) built from the per-point up hints.
class Path
{
public:
    float TotalDistance = 0;

    // Up hints beyond the points are ignored; missing ones count as the zero vector.
    void SetPoints(const std::vector<Utils::Vector3>& points, const std::vector<Utils::Vector3>& ups,
                   bool isCircuit);
    // A path without points answers its last result; a path of length 0 answers its first point.
    Path_Point GetPathPoint(float distance, bool isSmooth);

    int NumPoints() const { return _numPoints; }
    bool IsCircuit() const { return _isCircuit; }

private:
    float WrapOrClamp(float distance) const;
    int SegmentEnd(float d) const;

    std::vector<Utils::Vector3> _points;
    std::vector<Utils::Vector3> _upDirections;
    std::vector<float> _distances;
    bool _isCircuit = false;
    int _numPoints = 0;
    Path_Point _pathPoint;
    float _interpolation = 0;
    std::array<int, 4> _four_indices{};
    std::array<Utils::Vector3, 4> _four_points{};
};

} // namespace Cindervault::GameLogic::Effects
