/*
 * Owns the health, mana and energy vitals and routes changes to them by type. A change is either
 * an amount as text or a percentage, which is taken of what the vital lacks and not of its
 * maximum. The end of a monster's turn refills mana and energy, and a level change refills all
 * three after a delay. Inject must run before Initialize, which builds the vitals, reads the
 * refill percentages and subscribes to the signals.
 */
#include "game/player/vitals/PlayerAttributeManager.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/ConfigError.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeEnergy.h"
#include "game/player/vitals/PlayerAttributeHealth.h"
#include "game/player/vitals/PlayerAttributeMana.h"

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::PlayerAttributeType;
using Utils::BalanceConverterExtensions;

namespace
{

Engine::Task<void> RefillAfterLevelUp(PlayerAttributeManager& manager, Engine::CancellationToken lifetime)
{
    co_await Engine::Delay(1.0, lifetime);
    for (auto type : {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
        manager.ChangeAttribute(type, 100.0f);
}

} // namespace

PlayerAttributeManager::PlayerAttributeManager() = default;

PlayerAttributeManager::~PlayerAttributeManager()
{
    // Level-up refills still in their delay hold a reference to this manager, so their token is
    // cancelled when it goes.
    _lifetime.Cancel();
}

void PlayerAttributeManager::Inject(Engine::Container& container)
{
    _container = &container;
    _playerProfile = &container.Resolve<PlayerProfile>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _generalConfigStorage = &container.Resolve<Storages::GeneralConfigStorage>();
}

void PlayerAttributeManager::Initialize()
{
    // Dropping the old subscriptions and vitals lets Initialize run again; otherwise a turn's end
    // would be handled twice and refill twice.
    _subscriptions.Clear();
    _attributes.clear();
    std::vector<std::unique_ptr<PlayerAttributeBase>> created;
    created.push_back(_container->Instantiate<PlayerAttributeHealth>());
    created.push_back(_container->Instantiate<PlayerAttributeMana>());
    created.push_back(_container->Instantiate<PlayerAttributeEnergy>());
    for (auto& attribute : created)
    {
        // Initialised before it joins the list, because GetAttribute searches by type and the type
        // is None until Initialize sets it.
        attribute->Initialize(*this);
        _attributes.push_back(std::move(attribute));
    }
    // Read once here, so a later change to the configuration has no effect until Initialize runs
    // again.
    _turnMpRefillPercent = GeneralFloat(TurnMpRefillPercentValueKey);
    _turnEpRefillPercent = GeneralFloat(TurnEpRefillPercentValueKey);
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([this] { OnMonsterTurnEnded(); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::PlayerLevelChangedSignal>(
        [this] { OnPlayerLevelChanged(); }));
}

float PlayerAttributeManager::GeneralFloat(const char* key) const
{
    // A missing row quietly gives 0, while a row that is not a number also logs an error; either
    // way the turn refill adds nothing.
    const auto* row = _generalConfigStorage ? _generalConfigStorage->GetConfig(key) : nullptr;
    if (!row)
        return 0.0f;
    try
    {
        return row->FloatValue();
    }
    catch (const Storages::ConfigError& error)
    {
        Engine::Log::Error("General value \"{}\" is not a number ({}); no refill is applied", key,
                           error.what());
        return 0.0f;
    }
}

PlayerAttributeBase* PlayerAttributeManager::GetAttribute(PlayerAttributeType attributeType) const
{
    for (const auto& attribute : _attributes)
        if (attribute->AttributeType() == attributeType)
            return attribute.get();
    return nullptr;
}

void PlayerAttributeManager::ChangeAttribute(PlayerAttributeType attributeType, const std::string& amount)
{
    if (auto* attribute = GetAttribute(attributeType))
        attribute->ChangeAttribute(amount);
}

void PlayerAttributeManager::ChangeAttribute(PlayerAttributeType attributeType, float percentToChange)
{
    auto* attribute = GetAttribute(attributeType);
    // A full vital is left alone, which also avoids a needless signal and save.
    if (!attribute || attribute->GetProgressValue() >= 1.0f)
        return;
    // The lack is the maximum plus the negated value. With 50 of 200 and 20 percent, 150 is
    // missing, 30 is added and the vital ends at 80.
    const std::string missing = BalanceConverterExtensions::ChangeNumberWithPrefix(
        attribute->AttributeMaxValue(), "-" + attribute->AttributeValue());
    const std::string suffix = BalanceConverterExtensions::GetNumberPrefix(missing);
    // Only the number is scaled; the suffix split off above is put back afterwards. The
    // single-precision percentage can leave a tiny excess over 30, so WithoutFloatNoise trims it
    // before the rounding.
    const double amount = BalanceConverterExtensions::GetNumberValue(missing) * (percentToChange / 100.0f);
    const std::string text = BalanceConverterExtensions::RoundNumberWithPrefix(
        PlayerAttributeBase::WithoutFloatNoise(BalanceConverterExtensions::CheckPrefix(
            BalanceConverterExtensions::FormatNumber(amount) + suffix)),
        "0.##");
    attribute->ChangeAttribute(text);
}

float PlayerAttributeManager::GetAttributeProgress(PlayerAttributeType attributeType) const
{
    // Unlike the two ChangeAttribute overloads, this getter and the three below need the vital to
    // exist, so they may be called only after Initialize and with one of its three types.
    return GetAttribute(attributeType)->GetProgressValue();
}

std::pair<std::string, std::string>
PlayerAttributeManager::GetAttributeCurMax(PlayerAttributeType attributeType) const
{
    return GetAttribute(attributeType)->GetCurMax();
}

bool PlayerAttributeManager::IsEnoughAttribute(PlayerAttributeType attributeType,
                                               const std::string& value) const
{
    return GetAttribute(attributeType)->IsEnoughAttribute(value);
}

int PlayerAttributeManager::GetAttributeRestoreTimeLeft(PlayerAttributeType attributeType) const
{
    return GetAttribute(attributeType)->RestoreTimeLeft();
}

void PlayerAttributeManager::RestoreAllAttributes(float timeToFullRestore,
                                                  Engine::CancellationToken cancellationToken)
{
    // The restores run side by side and are not awaited. Each works out its own length from its
    // lack: with 10 seconds for a full restore, a half-full vital takes 5.
    for (const auto& attribute : _attributes)
        Engine::Forget(attribute->RestoreAttribute(timeToFullRestore, cancellationToken));
}

void PlayerAttributeManager::SimulateHit()
{
    ChangeAttribute(_attributeType, _hitDamage);
}

void PlayerAttributeManager::OnMonsterTurnEnded()
{
    ChangeAttribute(PlayerAttributeType::Mana, _turnMpRefillPercent);
    ChangeAttribute(PlayerAttributeType::Energy, _turnEpRefillPercent);
}

void PlayerAttributeManager::OnPlayerLevelChanged()
{
    // Not awaited, so the signal handler returns at once while the refill waits out its second.
    Engine::Forget(RefillAfterLevelUp(*this, _lifetime.Token()));
}

} // namespace Cindervault::GameLogic::Player
