/*
 * Blends a value from a start to an end over time through getter and setter functions given by the
 * caller. Startup fixes the start value, Render turns local time into an eased blend and hands it
 * to the setter, and OnDeath releases both functions. A type qualifies as Tweenable through a
 * usable Lerp overload, so a new value kind needs only that.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>

namespace Engine
{

namespace Detail
{

template <typename T>
requires std::is_arithmetic_v<T> T Lerp(T from, T to, float t)
{
    // Doubles keep 32-bit integers exact, which floats cannot beyond 24 bits. Integers round to
    // the nearest instead of truncating: 0 to 3 at t = 0.5 gives 1.5, stored as 2.
    const double value =
        static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::lround(value));
    else
        return static_cast<T>(value);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return {Lerp(from.X, to.X, t), Lerp(from.Y, to.Y, t)};
}

inline Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

} // namespace Detail

// The value kinds a tween can drive.
template <typename T>
concept Tweenable = requires(T a, T b, float t)
{
    {
        Detail::Lerp(a, b, t)
        } -> std::convertible_to<T>;
};

namespace Detail
{

template <Tweenable T> class ValueTween final : public TweenCore
{
public:
    // A negative, infinite or NaN duration becomes 0, which Render treats as already at the end.
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end),
          _duration(std::isfinite(duration) && duration > 0 ? duration : 0)
    {
    }

    double Duration() const override { return _duration; }

    // The tween plays from this value instead of the one it finds when it starts.
    void SetFrom(T value, bool applyNow)
    {
        _start = value;
        _hasFrom = true;
        if (applyNow && _setter && !LinkExpired())
            _setter(value);
    }

protected:
    void Startup() override
    {
        // Reading the getter here rather than in the constructor picks up changes made before the
        // tween starts.
        if (!_hasFrom && _getter)
            _start = _getter();
    }

    void Render(double local, bool backwards, int) override
    {
        // Zero duration skips the division. Backwards flips t before easing, so 0.25 reads the
        // curve at 0.75 and the value retraces its forward path.
        float t = _duration > 0 ? static_cast<float>(local / _duration) : 1.0f;
        if (backwards)
            t = 1 - t;
        if (_setter)
            _setter(Lerp(_start, _end, Eased(t)));
    }

    void OnDeath() override
    {
        // Drops whatever the getter and setter captured as soon as the tween is over.
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
    double _duration;
    bool _hasFrom = false;
};

} // namespace Detail

} // namespace Engine
