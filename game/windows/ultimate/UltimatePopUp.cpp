/*
 * Builds the shared pop-up sequence of shrink, place, grow and start, and draws the random
 * positions such a pop-up can use. The caller must store the returned tween as its new running
 * one, because the next call finishes whatever is stored there.
 */
#include "game/windows/ultimate/UltimatePopUp.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::UI
{

Engine::Tween UltimatePopUp(Engine::Tween& running, Engine::GameObject& object, bool isInitial,
                            float hideTime, float showTime, std::function<void()> place,
                            std::function<void()> ready)
{
    auto& transform = object.Transform();
    if (isInitial)
        transform.SetLocalScale(0);
    // Completing runs the old pop-up's remaining callbacks, so its place and ready steps are not
    // lost; the kill then releases it before the new sequence is built.
    running.Complete();
    running.Kill();
    auto sequence = Engine::TweenManager::Current().CreateSequence();
    if (!isInitial)
        sequence.Append(Engine::UiTweens::DoScale(transform, 0.0f, hideTime).SetEase(Engine::Ease::InBack));
    Engine::Ref<Engine::GameObject> alive(&object);
    // Runs between the shrink and the growth, while the scale is 0, so the jump to the new place
    // is not seen.
    sequence.AppendCallback(
        [alive, place = std::move(place)]
        {
            if (alive && place)
                place();
        });
    sequence.Append(Engine::UiTweens::DoScale(transform, 1.0f, showTime).SetEase(Engine::Ease::OutBack));
    sequence.AppendCallback(
        [alive, ready = std::move(ready)]
        {
            // Copied: starting may replace the tween this callback belongs to.
            const auto start = ready;
            if (alive && start)
                start();
        });
    return sequence;
}

Engine::Vec2 UltimateRandomPointIn(const Engine::GameObject* area, Engine::Vec2 fallbackSize)
{
    // Size and centre come from the same source. An area centred on (100, 50) with size 420 by 520
    // gives x from -110 to 310 and y from -210 to 310.
    const Engine::Vec2 size = area ? area->Transform().SizeDelta() : fallbackSize;
    const Engine::Vec2 centre = area ? area->Transform().AnchoredPosition() : Engine::Vec2{0, 0};
    return {Utils::RandomUtils::RandomFloat(centre.X - size.X / 2, centre.X + size.X / 2),
            Utils::RandomUtils::RandomFloat(centre.Y - size.Y / 2, centre.Y + size.Y / 2)};
}

} // namespace Cindervault::UI
