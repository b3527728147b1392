#pragma once

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/BezierCurve.h"
#include "game/foundation/ComponentExtensions.h"

#include <vector>

// Inline so that only the users of these tweens link the UI and tween modules.

namespace Cindervault::Utils
{

class DoTweenExtensions
{
public:
    // Moves the transform along the curve on unscaled time, so a slowed game does not slow the particles.
    static Engine::Tween DOBezierCurveMove(Engine::RectTransform* transform, const BezierCurve& curve,
                                           double animTime, Engine::Ease ease)
    {
        if (transform == nullptr)
            throw MissingArgumentError("transform", "The transform to move is missing.");
        Engine::Ref<Engine::GameObject> owner(&transform->Object());
        return Engine::TweenManager::Current()
            .Count<float>(0.0f, 1.0f, animTime,
                          [owner, curve](float t)
                          {
                              if (!owner)
                                  return;
                              const Vector3 point = curve.CalculatePoint(t);
                              owner->Transform().SetWorldPosition({point.X, point.Y});
                          })
            .SetEase(ease)
            .SetUpdate(true)
            .SetTarget(transform)
            .SetLink(transform->LifetimeToken());
    }

    // Fades images and canvas groups together. With `startValue` above -1 each starts from it at once;
    // otherwise from its current alpha. Missing elements and other kinds are skipped with a warning.
    static Engine::Sequence DoFade(const std::vector<Engine::Ref<Engine::Component>>& components,
                                   float endValue, double duration, float startValue = -1)
    {
        Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
        for (const auto& component : components)
        {
            if (!component)
            {
                Engine::Log::Warning("You're trying to work with null-object component");
                continue;
            }
            Engine::Tween tween;
            if (auto* image = dynamic_cast<Engine::Image*>(component.Get()))
                tween = Engine::UiTweens::DoFade(*image, endValue, duration);
            else if (auto* group = dynamic_cast<Engine::CanvasGroup*>(component.Get()))
                tween = Engine::UiTweens::DoFade(*group, endValue, duration);
            else
            {
                Engine::Log::Warning("All objects to fade must be images or canvas groups; {} is skipped",
                                     component->Object().Name());
                continue;
            }
            if (startValue > -1)
                tween.From(startValue);
            sequence.Join(tween);
        }
        return sequence;
    }
};

} // namespace Cindervault::Utils
