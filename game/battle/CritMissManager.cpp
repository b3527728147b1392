/*
 * Rolls the outcome of one exchange of blows between hero and monster and rewrites both damage
 * strings to match. Inject must come before Initialize, which loads the crit, miss and dodge
 * figures from the general config and the hero's stats, then subscribes to stat changes so that
 * miss and dodge stay current. HandleHit works from those cached figures; only the debuff's
 * addition to the miss chance is fetched at each roll.
 */
#include "game/battle/CritMissManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IBattleTexts.h"
#include "game/battle/IHeroStatValues.h"
#include "game/battle/IHitTextEffects.h"
#include "game/data/ConfigError.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using GlobalEnums::PlayerStatType;
using Utils::BalanceConverterExtensions;

CritMissManager::CritMissManager() : _supportedStats{PlayerStatType::Accuracy, PlayerStatType::Dexterity} {}

CritMissManager::~CritMissManager() = default;

void CritMissManager::Inject(Engine::Container& container)
{
    _generalConfig = &container.Resolve<Storages::GeneralConfigStorage>();
    // The seams below are optional until the effects and the HUD join the scene.
    _localization = container.TryResolve<IBattleTexts>();
    _statValues = container.TryResolve<IHeroStatValues>();
    // Read only when no stat seam is bound.
    _statsManager = container.TryResolve<Player::PlayerStatsManager>();
    _effectsManager = container.TryResolve<IHitTextEffects>();
    _debuffManager = &container.Resolve<Player::IPlayerDebuffManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

// Calling it again reloads the figures but keeps the one active subscription, so a stat change is
// not handled twice; after Dispose it subscribes anew.
void CritMissManager::Initialize()
{
    SetupCritValues();
    SetupMissDodgeValues();
    if (_signalBus && !_statChangedSubscription.IsActive())
        _statChangedSubscription = _signalBus->SubscribeScoped<GameEvents::PlayerStatChangedSignal>(
            [this](const GameEvents::PlayerStatChangedSignal& signal) { OnStatChanged(signal.ChangedStat); });
}

void CritMissManager::Dispose()
{
    _statChangedSubscription.Reset();
}

float CritMissManager::GeneralFloat(std::string_view key) const
{
    // A broken or missing tuning row must not stop the start-up flow: the chance then simply reads 0.
    try
    {
        // A null row and a ConfigError from either call both end in the return of 0 below.
        if (const auto* row = _generalConfig->GetConfig(key))
            return row->FloatValue();
        Engine::Log::Error("General value \"{}\" is missing; using 0", key);
    }
    catch (const Storages::ConfigError& error)
    {
        Engine::Log::Error("General value \"{}\" is unusable ({}); using 0", key, error.what());
    }
    return 0;
}

// The stat seam wins over the stats manager; with neither bound the stat counts as 0 and the
// config's own chances stand.
float CritMissManager::StatValue(PlayerStatType statType) const
{
    if (_statValues)
        return _statValues->GetStatFloatValue(statType);
    return _statsManager ? _statsManager->GetStatFloatValue(statType) : 0.0f;
}

void CritMissManager::SetupCritValues()
{
    _critChance = GeneralFloat(DefaultCritChanceKey);
    _critValue = GeneralFloat(DefaultCritValueKey);
}

// Accuracy lowers the miss chance and dexterity raises the dodge chance, point for point: a base
// miss of 10 with accuracy 4 gives 6. Nothing is clamped, so high accuracy can take the miss
// chance below zero, where no roll from 0 up meets it.
void CritMissManager::SetupMissDodgeValues()
{
    _missChance = GeneralFloat(DefaultMissChanceKey) - StatValue(PlayerStatType::Accuracy);
    _dodgeChance = GeneralFloat(DefaultDodgeChanceKey) + StatValue(PlayerStatType::Dexterity);
}

// The crit figures are left alone because no stat feeds them.
void CritMissManager::OnStatChanged(PlayerStatType changedStat)
{
    if (std::find(_supportedStats.begin(), _supportedStats.end(), changedStat) != _supportedStats.end())
        SetupMissDodgeValues();
}

void CritMissManager::Reload()
{
    SetupCritValues();
    SetupMissDodgeValues();
}

// The percent scale for every chance here: a chance of 25 is met by a roll of 25 or less.
float CritMissManager::Roll()
{
    return Utils::RandomUtils::RandomFloat(0.0f, 100.0f);
}

bool CritMissManager::IsCrit() const
{
    return Roll() <= _critChance;
}

bool CritMissManager::IsDodge() const
{
    return Roll() <= _dodgeChance;
}

// The debuff is read afresh because the cached chance is rebuilt only on stat changes and reloads.
// A bonus of 5 on a chance of 6 gives 11; zero or less changes nothing.
float CritMissManager::CurrentMissChance() const
{
    double bonus = 0;
    if (_debuffManager)
        bonus = BalanceConverterExtensions::GetNumberIncludingPrefix(
            _debuffManager->GetDebuffValue(GlobalEnums::DebuffType::DeceptiveIllusion));
    return bonus > 0 ? _missChance + static_cast<float>(bonus) : _missChance;
}

bool CritMissManager::IsMiss() const
{
    return CurrentMissChance() >= Roll();
}

// The two sides are rolled apart, so a crit or a miss can coincide with a dodge. A miss is rolled
// only when the crit fails: with crit at 20 and miss at 10, about 8 hits in 100 miss.
HitResult CritMissManager::HandleHit(const std::string& monsterDamage, const std::string& playerDamage) const
{
    HitResult result{monsterDamage, playerDamage, false, false};
    auto show = [this](std::string_view key, HitTextStyle style, float delay, HitTextAnchor anchor)
    {
        if (_effectsManager)
            _effectsManager->ShowMovingText(_localization ? _localization->GetText(key) : std::string(key),
                                            style, delay, anchor);
    };

    if (Roll() <= _critChance)
    {
        // Only the numeric part is multiplied, and the prefix of the incoming damage is put back
        // after formatting: with a crit value of 1.5, 40 becomes 60 under the same prefix.
        const double critical = BalanceConverterExtensions::GetNumberValue(monsterDamage) * _critValue;
        result.DamageToMonster = BalanceConverterExtensions::CheckPrefix(
            BalanceConverterExtensions::FormatNumber(critical) +
            BalanceConverterExtensions::GetNumberPrefix(monsterDamage));
        show(LocalizationCritKey, HitTextStyle::Crit, 0, HitTextAnchor::Pointer);
        // The amount is given a delay, so that it follows the crit label instead of starting with
        // it.
        if (_effectsManager)
            _effectsManager->ShowMovingText(
                BalanceConverterExtensions::RoundNumberWithPrefix(result.DamageToMonster, "0.##"),
                HitTextStyle::Crit, CritHitEffectShowDelay, HitTextAnchor::Pointer);
        result.IsCrit = true;
    }
    else if (IsMiss())
    {
        result.DamageToMonster = "0";
        show(LocalizationMissKey, HitTextStyle::Miss, 0, HitTextAnchor::Pointer);
        result.IsMiss = true;
    }

    if (Roll() <= _dodgeChance)
    {
        // The result has no dodge flag; a caller sees a dodge only as "0" damage to the player.
        result.DamageToPlayer = "0";
        show(LocalizationDodgeKey, HitTextStyle::Dodge, 0, HitTextAnchor::PlayerIcon);
    }
    return result;
}

} // namespace Cindervault::GameLogic
