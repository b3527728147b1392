/*
 * Builds tweens that read a start value from a UI object and write each step back through its
 * setter. The plain shortcuts animate a property directly, while the shake animates a progress
 * from 0 to 1 and works out the position from it. Each tween carries its target's lifetime token
 * and the target pointer.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Engine
{

// Setters capture raw pointers: the link to the target's lifetime stops the tween before the
// target goes, so they are never called on a destroyed object.

Tween UiTweens::DoFade(CanvasGroup& group, float endAlpha, double duration)
{
    CanvasGroup* g = &group;
    return TweenManager::Current()
        .To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetLink(group.LifetimeToken())
        .SetTarget(g);
}

Tween UiTweens::DoFade(Graphic& graphic, float endAlpha, double duration)
{
    Graphic* g = &graphic;
    return TweenManager::Current()
        .To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetLink(graphic.LifetimeToken())
        .SetTarget(g);
}

Tween UiTweens::DoColor(Graphic& graphic, Color endColor, double duration)
{
    Graphic* g = &graphic;
    return TweenManager::Current()
        .To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, endColor, duration)
        .SetLink(graphic.LifetimeToken())
        .SetTarget(g);
}

// Writes both axes at every step, so it overrides a single-axis tween running on the same
// transform.
Tween UiTweens::DoAnchorPos(RectTransform& transform, Vec2 end, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<Vec2>([t] { return t->AnchoredPosition(); }, [t](Vec2 p) { t->SetAnchoredPosition(p); }, end,
                  duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

Tween UiTweens::DoAnchorPosX(RectTransform& transform, float endX, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<float>([t] { return t->AnchoredPosition().X; },
                   [t](float x) {
                       // Y is read afresh at each step, so a separate tween can move it at the
                       // same time.
                       t->SetAnchoredPosition({x, t->AnchoredPosition().Y});
                   },
                   endX, duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

Tween UiTweens::DoAnchorPosY(RectTransform& transform, float endY, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<float>([t] { return t->AnchoredPosition().Y; },
                   [t](float y) {
                       // X is read afresh for the same reason.
                       t->SetAnchoredPosition({t->AnchoredPosition().X, y});
                   },
                   endY, duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

Tween UiTweens::DoSizeDelta(RectTransform& transform, Vec2 end, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<Vec2>([t] { return t->SizeDelta(); }, [t](Vec2 s) { t->SetSizeDelta(s); }, end, duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

Tween UiTweens::DoScale(RectTransform& transform, Vec2 end, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<Vec2>([t] { return t->LocalScale(); }, [t](Vec2 s) { t->SetLocalScale(s); }, end, duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

// Uses one factor for both axes.
Tween UiTweens::DoScale(RectTransform& transform, float end, double duration)
{
    return DoScale(transform, Vec2{end, end}, duration);
}

Tween UiTweens::DoRotate(RectTransform& transform, float endDegrees, double duration)
{
    RectTransform* t = &transform;
    return TweenManager::Current()
        .To<float>([t] { return t->Rotation(); }, [t](float r) { t->SetRotation(r); }, endDegrees, duration)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

// Moves through a fixed list of random offsets in straight lines, scaled down as time passes. The
// setter shares ownership of the list and the origin, so both outlive this call.
Tween UiTweens::DoShakeAnchorPos(RectTransform& transform, double duration, Vec2 strength, int vibrato,
                                 uint32_t seed)
{
    RectTransform* t = &transform;
    // Random points, one per shake, fixed up front so the motion is the same on every run.
    int shakes = std::max(1, static_cast<int>(std::lround(duration * std::max(vibrato, 1))));
    auto offsets = std::make_shared<std::vector<Vec2>>();
    // Seed 0 is replaced by 1, so both give the same shake.
    uint32_t state = seed ? seed : 1;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly; dividing by 2^24 gives 0 up to but not including 1,
        // which is then stretched to -1 up to 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    };
    // Braces evaluate left to right, so X takes the first number and Y the second; swapping them
    // would change the shake for a given seed.
    for (int i = 0; i < shakes; ++i)
        offsets->push_back({next() * strength.X, next() * strength.Y});
    // Read now, not at the first step, and restored at the end, so a move made by other code
    // meanwhile is lost.
    auto origin = std::make_shared<Vec2>(transform.AnchoredPosition());
    return TweenManager::Current()
        .To<float>([] { return 0.0f; },
                   [t, offsets, origin](float progress)
                   {
                       // Lands exactly on the origin and keeps the index below inside the list.
                       if (progress >= 1.0f)
                       {
                           t->SetAnchoredPosition(*origin);
                           return;
                       }
                       // With 5 points and progress 0.5, at is 2.5: halfway between the second and
                       // third points, at half strength. The first stretch starts from zero
                       // offset, so the shake begins without a jump.
                       float at = progress * static_cast<float>(offsets->size());
                       size_t i = static_cast<size_t>(at);
                       float f = at - static_cast<float>(i);
                       Vec2 a = i == 0 ? Vec2{0, 0} : (*offsets)[i - 1];
                       // The zero fallback covers rounding that brings the index up to the list
                       // size.
                       Vec2 b = i < offsets->size() ? (*offsets)[i] : Vec2{0, 0};
                       float fade = 1.0f - progress;
                       t->SetAnchoredPosition({origin->X + (a.X + (b.X - a.X) * f) * fade,
                                               origin->Y + (a.Y + (b.Y - a.Y) * f) * fade});
                   },
                   1.0f, duration)
        .SetEase(Ease::Linear)
        .SetLink(transform.LifetimeToken())
        .SetTarget(t);
}

} // namespace Engine
