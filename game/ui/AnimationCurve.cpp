/*
 * Builds and samples a smooth curve through timed keys. The constructor sorts the keys and works
 * out one tangent per key; Evaluate relies on both, finding the pair of keys around a time and
 * blending them. The two vectors must stay the same length and order.
 */
#include "game/ui/AnimationCurve.h"

#include <algorithm>

namespace Cindervault::UI
{

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys))
{
    // A stable sort keeps keys of equal time in the order given.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
    _tangents.assign(_keys.size(), 0);
    for (size_t i = 1; i + 1 < _keys.size(); ++i)
    {
        const Key& prev = _keys[i - 1];
        const Key& key = _keys[i];
        const Key& next = _keys[i + 1];
        // Values 0, 2, 0 give 2 * -2 = -4, a peak, so the tangent stays 0. Keys (0,0), (1,1),
        // (2,4) give 1 * 3 = 3, so the middle tangent is 4 / 2 = 2. The first and last keys keep
        // 0.
        const bool extremum = (key.Value - prev.Value) * (next.Value - key.Value) <= 0;
        if (!extremum && next.Time > prev.Time)
            _tangents[i] = (next.Value - prev.Value) / (next.Time - prev.Time);
    }
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().Time)
        return _keys.front().Value;
    if (time >= _keys.back().Time)
        return _keys.back().Value;
    size_t i = 1;
    while (i < _keys.size() && _keys[i].Time < time)
        ++i;
    const Key& a = _keys[i - 1];
    const Key& b = _keys[i];
    const float span = b.Time - a.Time;
    if (span <= 0)
        return b.Value;
    // The tangents are per unit of time and t runs from 0 to 1, hence the factor span below.
    // Between flat keys (0,0) and (0.25,2), time 0.125 gives t = 0.5 and the value 1.
    const float t = (time - a.Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite between the two keys.
    return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * span * _tangents[i - 1] +
           (-2 * t3 + 3 * t2) * b.Value + (t3 - t2) * span * _tangents[i];
}

} // namespace Cindervault::UI
