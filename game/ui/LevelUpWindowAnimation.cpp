/*
 * Builds the whole entrance as two nested sequences and awaits the outer one. The inner sequence
 * grows the level and wings, fires the effects and sound, then settles everything back; the outer
 * one runs it alongside the canvas fade and appends title, rewards and tip. All parts are first
 * put into their hidden state, so the entrance can be played again. A part that is absent is
 * skipped, and the exit only fades the canvas group.
 */
#include "game/ui/LevelUpWindowAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

LevelUpWindowAnimation::LevelUpWindowAnimation(const Parts& parts, const Timings& timings)
    : _canvasGroup(parts.CanvasGroup), _title(parts.Title), _levelContainer(parts.LevelContainer),
      _wingLeft(parts.WingLeft), _wingRight(parts.WingRight), _rewardsContainer(parts.RewardsContainer),
      _effectGlow(parts.EffectGlow), _effectSparks(parts.EffectSparks), _tip(parts.Tip), _timings(timings)
{
}

Engine::Task<void> LevelUpWindowAnimation::AnimationIn()
{
    for (auto* part : {_title.Get(), _levelContainer.Get(), _wingLeft.Get(), _wingRight.Get(), _tip.Get()})
        if (part)
            part->Transform().SetLocalScale(0.0f);
    for (auto* group : {_canvasGroup.Get(), _rewardsContainer.Get()})
        if (group)
            group->SetAlpha(0);
    for (auto* effect : {_effectGlow.Get(), _effectSparks.Get()})
        if (effect)
            effect->SetActive(false);

    auto& tweens = Engine::TweenManager::Current();
    const Timings& t = _timings;

    Engine::Sequence level = tweens.CreateSequence();
    // Without a level container an interval of the same length takes its place, so the wings still
    // have a step to join and the effects fire at the same time.
    if (auto* container = _levelContainer.Get())
        level.Append(
            Engine::UiTweens::DoScale(container->Transform(), t.LevelUpScaleValue, t.LevelUpScaleTime));
    else
        level.AppendInterval(t.LevelUpScaleTime);
    // The wings turn by the same angle in opposite directions: -20 and +20 degrees with the
    // defaults.
    const float wingTurn[2] = {-t.WingsRotationValue, t.WingsRotationValue};
    Engine::GameObject* wings[2] = {_wingLeft.Get(), _wingRight.Get()};
    for (int i = 0; i < 2; ++i)
        if (wings[i])
        {
            auto& transform = wings[i]->Transform();
            level.Join(Engine::UiTweens::DoScale(transform, 1.0f, t.WingsScaleTime));
            level.Join(Engine::UiTweens::DoRotate(transform, transform.Rotation() + wingTurn[i],
                                                  t.WingsRotationTime));
        }
    Engine::Ref<LevelUpWindowAnimation> self(this);
    // Appended after the growth and the wing turn, so the effects and the sound come at the peak,
    // before anything settles back.
    level.AppendCallback(
        [self]
        {
            if (!self)
                return;
            for (auto* effect : {self->_effectGlow.Get(), self->_effectSparks.Get()})
                if (effect)
                    effect->SetActive(true);
            if (self->_playLevelUpSound)
                self->_playLevelUpSound();
        });
    // The back-rotation ends where the wings started, whatever the turn tween reached.
    bool firstBack = true;
    for (int i = 0; i < 2; ++i)
        if (wings[i])
        {
            auto& transform = wings[i]->Transform();
            // The rotation is read now, while the sequence is being built and no wing has turned
            // yet, which is why it is the resting angle.
            Engine::Tween back =
                Engine::UiTweens::DoRotate(transform, transform.Rotation(), t.WingsRotationBackTime);
            // The first wing present opens a new step and the other joins it; this also holds when
            // only the right wing exists.
            firstBack ? level.Append(back) : level.Join(back);
            firstBack = false;
        }
    if (auto* container = _levelContainer.Get())
        level.Append(Engine::UiTweens::DoScale(container->Transform(), 1.0f, t.LevelUpScaleBackTime));

    // With the default timings the inner sequence takes 0.4 + 0.2 + 0.2 = 0.8 seconds and outlasts
    // the 0.3 second canvas fade. The title then ends at 1.1 seconds, and rewards and tip at 1.4.
    Engine::Sequence outer = tweens.CreateSequence();
    if (auto* group = _canvasGroup.Get())
        outer.Append(Engine::UiTweens::DoFade(*group, 1, t.CanvasFadeInTime));
    outer.Join(level);
    if (auto* title = _title.Get())
        outer.Append(Engine::UiTweens::DoScale(title->Transform(), 1.0f, t.TitleScaleTime)
                         .SetEase(Engine::Ease::OutBack));
    if (auto* rewards = _rewardsContainer.Get())
        outer.Append(Engine::UiTweens::DoFade(*rewards, 1, t.RewardsFadeTime));
    if (auto* tip = _tip.Get())
    {
        Engine::Tween tipScale =
            Engine::UiTweens::DoScale(tip->Transform(), 1.0f, t.TipScaleTime).SetEase(Engine::Ease::OutBack);
        // The tip appears together with the rewards; without rewards it gets its own step after
        // the title.
        _rewardsContainer ? outer.Join(tipScale) : outer.Append(tipScale);
    }
    outer.SetLink(LifetimeToken());
    co_await outer;
}

Engine::Task<void> LevelUpWindowAnimation::AnimationOut()
{
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // With no canvas group there is nothing to fade, so the exit completes at once.
    if (!group)
        co_return;
    Engine::Tween fade = Engine::UiTweens::DoFade(*group, 0, _timings.CanvasFadeOutTime);
    co_await fade;
}

} // namespace Cindervault::UI
