/*
 * Keeps the hero's ultimate charge and passes the request to start the ultimate on to a handler.
 * Inject supplies the container and the bus, Initialize builds the handler and subscribes to level
 * loads, and each load runs Setup, which looks up the table and readies the handler for the base
 * class. The charge then changes through UpdateUltimateProgress. StartUltimate leaves it alone,
 * and SpendCharge is what empties it.
 */
#include "game/battle/PlayerUltimateManager.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IUltimateUi.h"
#include "game/battle/PlayerUltimateClassBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

PlayerUltimateManager::PlayerUltimateManager() = default;

// No Dispose here: the signal bus may already be gone; the container disposes before it tears down.
PlayerUltimateManager::~PlayerUltimateManager() = default;

void PlayerUltimateManager::Inject(Engine::Container& container)
{
    _instantiator = &container;
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // Optional until the ultimate's panel joins the HUD.
    _uiManager = container.TryResolve<IUltimateUi>();
}

void PlayerUltimateManager::Initialize()
{
    // Needs Inject first. The emptiness check keeps a repeated Initialize from adding a second
    // handler.
    if (_instantiator && _ultimateHandlers.empty())
        _ultimateHandlers.push_back(_instantiator->Instantiate<PlayerUltimateClassBase>());
    if (_signalBus && !_levelLoadedSubscription.IsActive())
        _levelLoadedSubscription =
            _signalBus->SubscribeScoped<GameEvents::LevelLoadedSignal>([this] { Setup(); });
}

void PlayerUltimateManager::Dispose()
{
    // Dropped first, so that a level load can no longer reach Setup through the captured this.
    _levelLoadedSubscription.Reset();
    // The handlers' card subscriptions would otherwise go on charging a manager that is being torn down.
    for (auto& handler : _ultimateHandlers)
        handler->Reset();
}

void PlayerUltimateManager::Setup()
{
    // Optional until the table zone joins the scene: without it no ultimate starts.
    _dropZoneTable = _instantiator ? _instantiator->TryResolve<IUltimateTable>() : nullptr;
    // A borrowed pointer: the vector owns the handler.
    _curUltimateHandler = _ultimateHandlers.empty() ? nullptr : _ultimateHandlers.front().get();
    if (_curUltimateHandler)
        _curUltimateHandler->Setup(GlobalEnums::PlayerClassType::Base);
}

TableCardKind PlayerUltimateManager::CurrentTableCardKind() const
{
    return _dropZoneTable ? _dropZoneTable->CurrentCardKind() : TableCardKind::None;
}

bool PlayerUltimateManager::CanStartUltimate() const
{
    const auto kind = CurrentTableCardKind();
    // Both must hold: a full charge with no card on the table gives false, and so does a boss at
    // 0.99.
    return _curUltimateProgress >= 1.0f && (kind == TableCardKind::Monster || kind == TableCardKind::Boss);
}

bool PlayerUltimateManager::IsMonsterInBattle() const
{
    const CardMonster* monster = _dropZoneTable ? _dropZoneTable->CurrentMonster() : nullptr;
    return monster && monster->IsAlive();
}

void PlayerUltimateManager::UpdateUltimateProgress(float updateValue)
{
    // Once the ultimate is ready the charge is frozen, and negative updates are ignored too.
    if (CanStartUltimate())
        return;
    // 0.9 plus 0.25 stops at 1, and 0.1 minus 0.3 stops at 0.
    _curUltimateProgress = std::clamp(_curUltimateProgress + updateValue, 0.0f, 1.0f);
    if (_signalBus)
        _signalBus->Fire(GameEvents::UltimateProgressUpdateSignal{_curUltimateProgress});
}

void PlayerUltimateManager::StartUltimate(bool isForce)
{
    // Forcing skips the charge and the table check alike.
    if (!CanStartUltimate() && !isForce)
        return;
    if (_curUltimateHandler)
        _curUltimateHandler->StartUltimate();
}

void PlayerUltimateManager::SpendCharge()
{
    _curUltimateProgress = 0;
    if (_signalBus)
        _signalBus->Fire(GameEvents::UltimateProgressUpdateSignal{_curUltimateProgress});
}

void PlayerUltimateManager::TryShowUltimatePanel()
{
    if (_curUltimateProgress > 0 && _uiManager)
        _uiManager->ShowUltimatePanel();
}

void PlayerUltimateManager::SetupUltimateHandler(GlobalEnums::PlayerClassType playerClassType)
{
    // Every handler is reset before one is chosen, so the previous one has let go when the new one
    // is set up. The first that accepts the class wins.
    for (auto& handler : _ultimateHandlers)
        handler->Reset();
    for (auto& handler : _ultimateHandlers)
        if (handler->IsValid(playerClassType))
        {
            _curUltimateHandler = handler.get();
            _curUltimateHandler->Setup(playerClassType);
            return;
        }
}

} // namespace Cindervault::GameLogic::Player
