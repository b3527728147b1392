#pragma once

#include <functional>

namespace Engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// A custom curve: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 for a tween to land on its ends).
using EaseFunction = std::function<float(float)>;

// Eased progress for t in 0..1 (t is clamped). Back and Elastic overshoot outside 0..1 on purpose.
float Evaluate(Ease ease, float t);

} // namespace Engine
