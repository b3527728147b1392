#include "game/battle/PlayerUltimateClassBase.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IAttackCardInspector.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic::Player
{

PlayerUltimateClassBase::~PlayerUltimateClassBase() = default;

void PlayerUltimateClassBase::Inject(Engine::Container& container)
{
    PlayerUltimateBase::Inject(container);
    // Optional until the card kinds join the scene: no card then counts as an attack.
    _cardInspector = container.TryResolve<IAttackCardInspector>();
}

bool PlayerUltimateClassBase::IsValid(GlobalEnums::PlayerClassType playerClass) const
{
    return playerClass == GlobalEnums::PlayerClassType::Base;
}

void PlayerUltimateClassBase::Setup(GlobalEnums::PlayerClassType playerClass)
{
    PlayerUltimateBase::Setup(playerClass);
    // A second level load sets the handler up again; one subscription keeps one charge per card.
    Reset();
    if (!SignalBus)
        return;
    _cardChangedZoneSubscription = SignalBus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal)
        {
            if (signal.InitialZoneType == GlobalEnums::DropZoneType::BattleCards &&
                signal.DropZoneType == GlobalEnums::DropZoneType::Monster && _cardInspector &&
                _cardInspector->IsAttackMemoryCard(signal.CardController))
                AddUltimateProgress();
        });
}

void PlayerUltimateClassBase::Reset()
{
    _cardChangedZoneSubscription.Reset();
}

} // namespace Cindervault::GameLogic::Player
