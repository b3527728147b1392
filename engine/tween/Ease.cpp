/*
 * Maps a tween's progress to eased progress through one switch over the named curves. Progress is
 * clamped first, and the formulas depend on that range. Power and bounce curves share small
 * helpers, while the others are written out in their cases. The in-out curves join two half-length
 * pieces at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the Back curves pass their ends: with this value InBack dips to about -0.1 near t =
// 0.42.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four parabolas with the same steepness, each shifted to its own low point: 0, 0.75, 0.9375 and
// 0.984375. Because n equals d squared, neighbouring arcs meet at 1; at t = 1/d the first gives
// n/(d*d) = 1. Changing one constant alone opens a jump.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power)
{
    return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power)
{
    return 1 - std::pow(1 - t, static_cast<float>(power));
}
// The factor 2^(power-1) makes the first half reach 0.5 at the middle, where the second begins.
// For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives the mirrored 0.9375.
float InOutPower(float t, int power)
{
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // A tween that runs past its end lands on 1, and the Circ cases never take the root of a
    // negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // The power alone gives about 0.001 at t = 0, so the start needs its own case.
        return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack:
    {
        // Runs from -1 to 0, which turns the InBack shape around to overshoot near the end.
        float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f ? (4 * t * t * ((BackInOutOvershoot + 1) * 2 * t - BackInOutOvershoot)) / 2
                        : ((2 * t - 2) * (2 * t - 2) *
                               ((BackInOutOvershoot + 1) * (t * 2 - 2) + BackInOutOvershoot) +
                           2) /
                              2;
    case Ease::InElastic:
        // Returns the ends exactly; the formula would leave a small offset at the start.
        if (t == 0 || t == 1)
            return t;
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic:
        if (t == 0 || t == 1)
            return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f))) / 2
                   : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f))) / 2 + 1;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a full bounce at double speed and half height: t = 0.25 gives (1 -
        // 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

} // namespace Engine
