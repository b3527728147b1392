/*
 * Charges the ultimate and picks the mini-game it opens, as the shared part of every ultimate
 * kind. Inject comes first, then Setup selects the config whose steps AddUltimateProgress passes
 * to the manager. StartUltimate draws a class different from the last one where it can and asks
 * the UI for its window.
 */
#include "game/battle/PlayerUltimateBase.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/battle/IUltimateTable.h"
#include "game/battle/IUltimateUi.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/foundation/RandomUtils.h"

#include <algorithm>
#include <vector>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::PlayerClassType;

void PlayerUltimateBase::Inject(Engine::Container& container)
{
    UltimateManager = &container.Resolve<PlayerUltimateManager>();
    // Optional until the ultimate's panel and the tutorials join the scene.
    UIManager = container.TryResolve<IUltimateUi>();
    SignalBus = &container.Resolve<Engine::SignalBus>();
    _ultimatesConfigStorage = &container.Resolve<Storages::PlayerUltimatesConfigStorage>();
    _tutorialManager = container.TryResolve<IOnboardingProgress>();
}

void PlayerUltimateBase::Setup(PlayerClassType playerClass)
{
    _ultimateConfig = _ultimatesConfigStorage->GetUltimateConfig(playerClass);
}

// Does nothing until Inject and Setup have supplied the manager and a config. The larger choice is
// by table card: only a boss uses the boss step, and any other kind, even none, uses the ordinary
// one.
void PlayerUltimateBase::AddUltimateProgress()
{
    if (!UltimateManager || !_ultimateConfig)
        return;
    const bool isBoss = UltimateManager->CurrentTableCardKind() == TableCardKind::Boss;
    UltimateManager->UpdateUltimateProgress(isBoss ? _ultimateConfig->ultimate_progress_step_boss
                                                   : _ultimateConfig->ultimate_progress_step);
}

void PlayerUltimateBase::StartUltimate()
{
    // With no tutorial manager bound, onboarding counts as unfinished and Base is the sole
    // candidate.
    const bool onboardingDone = _tutorialManager && _tutorialManager->IsOnboardingTutorialComplete();
    auto candidatesWithout = [onboardingDone](PlayerClassType previous)
    {
        std::vector<PlayerClassType> candidates;
        for (auto playerClass : {PlayerClassType::Base, PlayerClassType::Knight, PlayerClassType::Wizard})
        {
            if (playerClass == previous)
                continue;
            if (!onboardingDone && playerClass != PlayerClassType::Base)
                continue;
            candidates.push_back(playerClass);
        }
        return candidates;
    };
    // After onboarding, a previous Knight leaves Base and Wizard, so no mini-game opens twice
    // running.
    auto candidates = candidatesWithout(_currentUltimateClass);
    // Before onboarding only one mini-game exists; repeating it beats an ultimate that never opens.
    if (candidates.empty())
        candidates = candidatesWithout(PlayerClassType::Any);
    // Any equals none of the three classes, so the fallback pass always yields at least Base and
    // the list is not empty here.
    const int index = Utils::RandomUtils::RandomInt(0, static_cast<int>(candidates.size()), true);
    // Stored even when no UI is bound, so the next start still excludes it.
    _currentUltimateClass = candidates[static_cast<size_t>(index)];
    if (UIManager)
        UIManager->ShowUltimateWindow(_currentUltimateClass);
}

} // namespace Cindervault::GameLogic::Player
