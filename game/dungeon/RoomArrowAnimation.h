#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine
{
class RectTransform;
}

namespace Cindervault::Dungeon
{

// The bob of a room arrow in its direction: a random pause of up to half a second, a move out by the kind's
// end value and back, for ever. The rest position is the one the arrow had when it first ran.
class RoomArrowAnimation : public Engine::Component
{
public:
    static constexpr float MaxStartPause = 0.5f;

    struct Timing
    {
        float StartMoveDuration = 0.4f;
        float BackMoveDuration = 0.4f;
    };

    explicit RoomArrowAnimation(Timing timing) : _timing(timing) {}

    virtual void StartAnimation() = 0;
    void StopAnimation();
    void RestartAnimation();
    void PauseAnimation(bool isPaused);

    bool IsAnimating() const { return Animation.IsActive(); }
    bool IsPaused() const { return Animation.IsActive() && !Animation.IsPlaying(); }
    Engine::Vec2 StartPosition() const { return _startPosition; }

protected:
    void Start() override { TakeRestPosition(); }
    // One bob by that offset from the rest position, repeated for ever.
    void StartMove(Engine::Vec2 endValue);

    Engine::TweenHandle Animation;

private:
    void TakeRestPosition();

    Timing _timing;
    Engine::RectTransform* _curRectTransform = nullptr;
    Engine::Vec2 _startPosition{};
};

// Bobs along x.
class HorizontalArrowAnimation final : public RoomArrowAnimation
{
public:
    HorizontalArrowAnimation(Timing timing, float endValueX)
        : RoomArrowAnimation(timing), _endValueX(endValueX)
    {
    }
    void StartAnimation() override { StartMove({_endValueX, 0}); }

private:
    float _endValueX;
};

// Bobs along y.
class VerticalArrowAnimation final : public RoomArrowAnimation
{
public:
    VerticalArrowAnimation(Timing timing, float endValueY) : RoomArrowAnimation(timing), _endValueY(endValueY)
    {
    }
    void StartAnimation() override { StartMove({0, _endValueY}); }

private:
    float _endValueY;
};

// Bobs along x and y together.
class DiagonalArrowAnimation final : public RoomArrowAnimation
{
public:
    DiagonalArrowAnimation(Timing timing, Engine::Vec2 endValue)
        : RoomArrowAnimation(timing), _endValue(endValue)
    {
    }
    void StartAnimation() override { StartMove(_endValue); }

private:
    Engine::Vec2 _endValue;
};

} // namespace Cindervault::Dungeon
