/*
 * Slides a tab bar to a world X with one tween that the caller receives; the Y line is set at
 * once, before the slide.
 */
#include "game/windows/WindowTabSelector.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"

namespace Cindervault::UI
{

Engine::Tween WindowTabSelector::MoveTo(Engine::RectTransform& selector, float initialY, float worldX,
                                        float duration)
{
    selector.SetAnchoredPosition({selector.AnchoredPosition().X, initialY});
    // The tween can outlive the bar, so both lambdas test this reference: a destroyed bar reads as
    // 0 and writes are skipped.
    Engine::Ref<Engine::RectTransform> bar(&selector);
    return Engine::TweenManager::Current()
        .To<float>([bar] { return bar ? bar->WorldPosition().X : 0.0f; },
                   [bar](float x)
                   {
                       if (bar)
                           bar->SetWorldPosition({x, bar->WorldPosition().Y});
                   },
                   worldX, duration)
        .SetUpdate(true);
}

} // namespace Cindervault::UI
