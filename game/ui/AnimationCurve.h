#pragma once

#include <vector>

namespace Cindervault::UI
{

// A smooth curve through keys (time, value). Tangents are flat at a key that is a peak or a trough and
// follow the neighbours elsewhere, so the curve never overshoots its keys; outside the keys it holds the
// end values.
class AnimationCurve
{
public:
    struct Key
    {
        float Time = 0;
        float Value = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    std::vector<float> _tangents;
};

} // namespace Cindervault::UI
