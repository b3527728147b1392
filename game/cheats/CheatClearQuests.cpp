/*
 * Wipes quest progress from storage, from the quest banner and from the running quest manager,
 * then tells the rest of the game. Each service is optional and checked by itself, so a missing
 * one skips its own step and the others still run.
 */
#include "game/cheats/CheatClearQuests.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButton.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/hud/QuestPanel.h"
#include "game/player/quests/QuestManager.h"
#include "game/ui/OverlayManager.h"

namespace Cindervault::Cheats
{

using Utils::PrefsNames;

void CheatClearQuests::Inject(Engine::Container& container)
{
    _overlayManager = container.TryResolve<UI::OverlayManager>();
    _questManager = container.TryResolve<GameLogic::Player::QuestManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatClearQuests::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Clear Quests", false, [this](CheatButton&) { Apply(); });
}

void CheatClearQuests::Apply()
{
    if (_prefs)
    {
        _prefs->DeleteKey(PrefsNames::QueuedQuestsList);
        _prefs->DeleteKey(PrefsNames::ClaimedQuestsList);
        _prefs->DeleteKey(PrefsNames::CompletedQuestsList);
    }
    // The banner is reached through the overlay manager, and either it or its panel component may
    // be absent.
    if (Engine::GameObject* banner = _overlayManager ? _overlayManager->GetQuestPanel() : nullptr)
        if (auto* questPanel = banner->GetComponent<UI::QuestPanel>())
            questPanel->ClearQueue();
    if (_questManager)
        _questManager->Clear();
    // Fired last, so a listener that looks at the quest manager finds it already cleared. The null
    // says that no particular quest was claimed.
    if (_signalBus)
        _signalBus->Fire(GameEvents::QuestClaimedSignal(nullptr));
}

} // namespace Cindervault::Cheats
