/*
 * Takes the apply button through a pop-in, an endless pulse and a shrink that ends with the object
 * switched off. Setup has to come first, as it stores the parts and passes a button press on to
 * the window. Show and Hide both stop the tweens held here before they start their own, so either
 * may interrupt the other. Parts left empty are skipped.
 */
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/ultimate/UltimateWindow.h"

namespace Cindervault::UI
{

void UltimateWindowApplyDamageContainer::Setup(UltimateWindow& window, Parts parts, Settings settings)
{
    _window = Engine::Ref<UltimateWindow>(&window);
    _parts = std::move(parts);
    _settings = settings;
    // The listener holds a checked reference rather than a bare this, so a press after the
    // component or the window is gone does nothing. Each call adds a listener, so one call per
    // button keeps one press to one request.
    Engine::Ref<UltimateWindowApplyDamageContainer> self(this);
    if (_parts.Button)
        _parts.Button->OnClick.AddListener(
            [self]
            {
                if (self && self->_window)
                    self->_window->ProceedUltimateDamage();
            });
}

void UltimateWindowApplyDamageContainer::KillAnimations()
{
    _anim.Kill();
    _iconPulse.Kill();
    _textPulse.Kill();
}

void UltimateWindowApplyDamageContainer::Show()
{
    Object().SetActive(true);
    // A hide still running would switch the object off at its end, so it has to be stopped before
    // the new pop-in is built.
    KillAnimations();
    if (_parts.Button)
        _parts.Button->SetInteractable(true);
    auto& tweens = Engine::TweenManager::Current();
    auto sequence = tweens.CreateSequence();
    if (_parts.Icon)
    {
        _parts.Icon->Transform().SetLocalScale(0);
        sequence.Append(
            Engine::UiTweens::DoScale(_parts.Icon->Transform(), _settings.IconMaxScale, _settings.ShowTime));
    }
    if (_parts.TextGroup)
    {
        _parts.TextGroup->SetAlpha(1);
        _parts.TextGroup->Object().Transform().SetLocalScale(0);
        sequence.Join(
            Engine::UiTweens::DoScale(_parts.TextGroup->Object().Transform(), 1.0f, _settings.ShowTime));
    }
    Engine::Ref<UltimateWindowApplyDamageContainer> self(this);
    // The pulses wait until the pop-in is over and swing from the values it left: by default scale
    // 1.1 to 0.9 and alpha 1 to 0.55, and back.
    sequence.AppendCallback(
        [self]
        {
            if (!self)
                return;
            if (self->_parts.Icon)
                self->_iconPulse =
                    Engine::UiTweens::DoScale(self->_parts.Icon->Transform(), self->_settings.IconMinScale,
                                              self->_settings.IconScaleTime)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
            if (self->_parts.TextGroup)
                self->_textPulse =
                    Engine::UiTweens::DoFade(*self->_parts.TextGroup, self->_settings.TextFadeMinValue,
                                             self->_settings.TextFadeTime)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
        });
    _anim = sequence;
}

void UltimateWindowApplyDamageContainer::Hide()
{
    KillAnimations();
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    auto sequence = Engine::TweenManager::Current().CreateSequence();
    if (_parts.Icon)
        sequence.Join(Engine::UiTweens::DoScale(_parts.Icon->Transform(), 0.0f, _settings.HideTime)
                          .SetEase(Engine::Ease::InBack));
    if (_parts.TextGroup)
        sequence.Join(
            Engine::UiTweens::DoScale(_parts.TextGroup->Object().Transform(), 0.0f, _settings.HideTime)
                .SetEase(Engine::Ease::InBack));
    Engine::Ref<Engine::GameObject> object(&Object());
    // Appended after the joined shrinks, so the object stays active until both have finished.
    sequence.AppendCallback(
        [object]
        {
            if (object)
                object->SetActive(false);
        });
    _anim = sequence;
}

void UltimateWindowApplyDamageContainer::OnDestroy()
{
    KillAnimations();
}

} // namespace Cindervault::UI
