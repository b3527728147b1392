#pragma once

#include "engine/async/Cancellation.h"
#include "engine/signals/SubscriptionSet.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Storages
{
class GeneralConfigStorage;
}

namespace Cindervault::GameLogic::Player
{

class PlayerAttributeBase;
class PlayerProfile;

// Health, mana and energy. Mana and energy regain a share of what they lack after every monster turn; all
// three refill a second after a level-up.
class PlayerAttributeManager
{
public:
    static constexpr const char* TurnMpRefillPercentValueKey = "turn_mp_refill_percent";
    static constexpr const char* TurnEpRefillPercentValueKey = "turn_ep_refill_percent";

    PlayerAttributeManager();
    ~PlayerAttributeManager();
    PlayerAttributeManager(const PlayerAttributeManager&) = delete;
    PlayerAttributeManager& operator=(const PlayerAttributeManager&) = delete;

    void Inject(Engine::Container& container);

    void Initialize();

    void ChangeAttribute(GlobalEnums::PlayerAttributeType attributeType, const std::string& amount);
    void ChangeAttribute(GlobalEnums::PlayerAttributeType attributeType, float percentToChange);
    // The getters below expect the vital to exist: they are asked only after Initialize.
    float GetAttributeProgress(GlobalEnums::PlayerAttributeType attributeType) const;
    std::pair<std::string, std::string>
    GetAttributeCurMax(GlobalEnums::PlayerAttributeType attributeType) const;
    bool IsEnoughAttribute(GlobalEnums::PlayerAttributeType attributeType, const std::string& value) const;
    int GetAttributeRestoreTimeLeft(GlobalEnums::PlayerAttributeType attributeType) const;
    // Not awaited: the restore runs on the frame loop until full or until the token is cancelled.
    void RestoreAllAttributes(float timeToFullRestore, Engine::CancellationToken cancellationToken);

    PlayerAttributeBase* GetAttribute(GlobalEnums::PlayerAttributeType attributeType) const;

    void SetSimulatedHit(GlobalEnums::PlayerAttributeType attributeType, std::string hitDamage)
    {
        _attributeType = attributeType;
        _hitDamage = std::move(hitDamage);
    }
    void SimulateHit();

private:
    void OnMonsterTurnEnded();
    void OnPlayerLevelChanged();
    float GeneralFloat(const char* key) const;

    std::vector<std::unique_ptr<PlayerAttributeBase>> _attributes;
    float _turnMpRefillPercent = 0;
    float _turnEpRefillPercent = 0;
    GlobalEnums::PlayerAttributeType _attributeType = GlobalEnums::PlayerAttributeType::Health;
    std::string _hitDamage = "0";

    Engine::Container* _container = nullptr;
    PlayerProfile* _playerProfile = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Storages::GeneralConfigStorage* _generalConfigStorage = nullptr;
    // Cancels the delayed level-up refill when the manager goes before it runs.
    Engine::CancellationSource _lifetime;
    // Last, so it is released first: no handler runs on a half-destroyed manager.
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::GameLogic::Player
