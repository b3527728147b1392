/*
 * Runs the Archer's mini-game: a press freezes the crosshair, its level is read, an arrow and a
 * result text are shown, the score goes to the window and the crosshair respawns for the next
 * shot. Setup binds the button once, while StartUltimate and EndUltimate open and close each
 * round. The ended flag decides whether a press counts.
 */
#include "game/windows/ultimate/UltimateContentClassArcher.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/RandomUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/ultimate/UltimateArcherCrosshair.h"
#include "game/windows/ultimate/UltimateWindow.h"

#include <iterator>

namespace Cindervault::UI
{

void UltimateContentClassArcher::Setup(Parts parts, Utils::ObjectTemplate arrowTemplate,
                                       Engine::GameObject& arrowsParent)
{
    _parts = std::move(parts);
    _arrowsPool.InitPool(std::move(arrowTemplate), &arrowsParent);
    BindClick(_parts.Button.Get(), *this, &UltimateContentClassArcher::OnButtonClick);
}

void UltimateContentClassArcher::Inject(Engine::Container& container)
{
    // The effects manager is optional; without it shots still score but show no result text.
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void UltimateContentClassArcher::StartUltimate(UltimateWindow& window)
{
    _ultimateWindow = Engine::Ref<UltimateWindow>(&window);
    _isUltimateEnded = false;
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    if (_parts.ArcherCrosshair)
        _parts.ArcherCrosshair->Respawn(true);
    // Arrows left over from the previous opening are put away, since the content and its pool are
    // reused.
    _arrowsPool.DeactivateAll();
}

void UltimateContentClassArcher::OnButtonClick()
{
    auto* crosshair = _parts.ArcherCrosshair.Get();
    // A press that arrives after the end, or with no crosshair, neither scores nor fires.
    if (_isUltimateEnded || !crosshair)
        return;
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    // The sweep stops before the level is read, so the score matches the value at which the bars
    // are seen to halt.
    crosshair->StopValueAnimation();
    const auto level = crosshair->GetCurValueRangeType();
    // The arrow is only for show: with no start positions or no centre it is left out, and the
    // score below is still reported.
    if (!_parts.ArrowsOutPositions.empty() && crosshair->GetParts().CrosshairCenter)
    {
        auto entry = _parts.ArrowsOutPositions.begin();
        std::advance(entry, Utils::RandomUtils::RandomInt(
                                0, static_cast<int>(_parts.ArrowsOutPositions.size()), true));
        _arrowsPool.DeactivateNonActive();
        if (UltimateArcherArrow* arrow = _arrowsPool.GetNext(); arrow && entry->second)
        {
            arrow->Object().SetAsLastSibling();
            arrow->Play(entry->second->Transform().WorldPosition(),
                        crosshair->GetParts().CrosshairCenter->Transform().WorldPosition(), entry->first,
                        level);
        }
    }
    if (_effectsManager && crosshair->GetParts().EffectPosition)
        _effectsManager->ShowEffect(
            crosshair->GetParts().EffectPosition->Transform().WorldPosition(),
            GlobalEnums::EffectType::UltimateText,
            std::make_shared<GameLogic::Effects::EffectUltimateTextParameters>(level));
    if (_ultimateWindow)
        _ultimateWindow->UpdateUltValue(level);
    // Comes last, because respawning moves the crosshair, while the arrow and the text above need
    // the position it was shot at.
    crosshair->Respawn(false);
}

void UltimateContentClassArcher::EndUltimate()
{
    // Set before the crosshair is stopped and hidden, so later presses are refused. Nothing is
    // pending at this point, as each press reports its score at once.
    _isUltimateEnded = true;
    if (_parts.Button)
        _parts.Button->SetInteractable(false);
    if (_parts.ArcherCrosshair)
    {
        _parts.ArcherCrosshair->StopValueAnimation();
        _parts.ArcherCrosshair->Hide();
    }
}

} // namespace Cindervault::UI
