/*
 * Runs a timing game round by round: a press freezes the slider, takes the level from where it
 * stopped, reports it to the window, shows a result text and schedules the next slider.
 * StartUltimate opens a run and EndUltimate closes it; presses count only in between. A single
 * tween handle holds the pending respawn, and it is killed when a run starts, ends or the object
 * is destroyed, so no old wait reaches into a later run.
 */
#include "game/windows/ultimate/UltimateContentClassBase.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/ultimate/UltimateBaseSlider.h"
#include "game/windows/ultimate/UltimateWindow.h"

namespace Cindervault::UI
{

void UltimateContentClassBase::Setup(Parts parts, float respawnDelay)
{
    _parts = std::move(parts);
    _respawnDelay = respawnDelay;
    BindClick(_parts.Button.Get(), *this, &UltimateContentClassBase::OnButtonClick);
}

void UltimateContentClassBase::Inject(Engine::Container& container)
{
    // May come back null; OnButtonClick then still scores, but shows no result text.
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void UltimateContentClassBase::StartUltimate(UltimateWindow& window)
{
    _ultimateWindow = Engine::Ref<UltimateWindow>(&window);
    _isUltimateEnded = false;
    // A wait left from an earlier run would otherwise call Respawn(false) after the Respawn(true)
    // below, since the ended flag is already down again.
    _respawnWait.Kill();
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    if (_parts.SliderController)
        _parts.SliderController->Respawn(true);
}

void UltimateContentClassBase::OnButtonClick()
{
    if (_isUltimateEnded || !_parts.SliderController)
        return;
    // Off during the delay, so that the same stopped slider is not scored twice.
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    // The value has to stand still before it is read, so that the level scored belongs to the
    // position where the slider stopped.
    _parts.SliderController->StopValueAnim();
    const auto level = _parts.SliderController->GetCurValueRangeType();
    if (_ultimateWindow)
        _ultimateWindow->UpdateUltValue(level);
    if (_effectsManager && _parts.SliderController->EffectPosition())
        _effectsManager->ShowEffect(
            _parts.SliderController->EffectPosition()->Transform().WorldPosition(),
            GlobalEnums::EffectType::UltimateText,
            std::make_shared<GameLogic::Effects::EffectUltimateTextParameters>(level));
    Engine::Ref<UltimateContentClassBase> self(this);
    _respawnWait.Kill();
    _respawnWait = Engine::TweenManager::Current()
                       .CreateSequence()
                       .AppendInterval(_respawnDelay)
                       .AppendCallback(
                           [self]
                           {
                               // A time-up during the wait ends the cycle: no slider after it.
                               if (self && !self->_isUltimateEnded && self->_parts.SliderController)
                                   self->_parts.SliderController->Respawn(false);
                           });
}

void UltimateContentClassBase::EndUltimate()
{
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    _isUltimateEnded = true;
    _respawnWait.Kill();
    if (_parts.SliderController)
    {
        _parts.SliderController->StopValueAnim();
        _parts.SliderController->Hide();
    }
}

void UltimateContentClassBase::OnDestroy()
{
    _respawnWait.Kill();
}

} // namespace Cindervault::UI
