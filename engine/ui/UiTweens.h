#pragma once

#include "engine/tween/Tweens.h"

#include <cstdint>

namespace Engine
{

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for the common UI targets, on TweenManager::Current(). Each tween is linked to
// its target's lifetime (it dies silently with the object) and has the target set for
// TweenManager::KillTarget (the component, or the RectTransform for transform tweens).
class UiTweens
{
public:
    static Tween DoFade(CanvasGroup& group, float endAlpha, double duration);
    static Tween DoFade(Graphic& graphic, float endAlpha, double duration);
    static Tween DoColor(Graphic& graphic, Color endColor, double duration);
    static Tween DoAnchorPos(RectTransform& transform, Vec2 end, double duration);
    static Tween DoAnchorPosX(RectTransform& transform, float endX, double duration);
    static Tween DoAnchorPosY(RectTransform& transform, float endY, double duration);
    static Tween DoSizeDelta(RectTransform& transform, Vec2 end, double duration);
    static Tween DoScale(RectTransform& transform, Vec2 end, double duration);
    static Tween DoScale(RectTransform& transform, float end, double duration);
    // To an absolute z rotation in degrees (positive turns clockwise on screen).
    static Tween DoRotate(RectTransform& transform, float endDegrees, double duration);
    // Shakes the anchored position around where it is now, by up to `strength` in each axis,
    // `vibrato` shakes per second, fading out; it ends where it started. The seed makes the
    // shake repeatable.
    static Tween DoShakeAnchorPos(RectTransform& transform, double duration, Vec2 strength, int vibrato = 10,
                                  uint32_t seed = 1);
};

} // namespace Engine
