/*
 * Holds the hero's hit chances and turns a pair of damage strings into a HitResult. Inject
 * replaces the default pointers, Initialize fills the cached figures and subscribes to stat
 * changes, and Dispose ends that subscription. The crit, miss and dodge queries roll anew at each
 * call, so asking twice can give two answers.
 */
#pragma once

#include "engine/di/IDisposable.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/foundation/GlobalEnums.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic
{

namespace Player
{
class IPlayerDebuffManager;
class PlayerStatsManager;
} // namespace Player

class IBattleTexts;
class IHeroStatValues;
class IHitTextEffects;

// Damages stay strings because they may carry a number prefix; "0" replaces the one that a miss or
// a dodge cancels. IsCrit and IsMiss are never both set by HandleHit.
struct HitResult
{
    std::string DamageToMonster;
    std::string DamageToPlayer;
    bool IsCrit = false;
    bool IsMiss = false;
};

// The hero's chances of a critical hit, of missing and of dodging, all in percent, following the stats.
class CritMissManager : public Engine::IDisposable
{
public:
    static constexpr std::string_view DefaultCritChanceKey = "player_default_crit_chance";
    static constexpr std::string_view DefaultCritValueKey = "player_default_crit_value";
    static constexpr std::string_view DefaultMissChanceKey = "player_default_miss_chance";
    static constexpr std::string_view DefaultDodgeChanceKey = "player_default_dodge_chance";
    static constexpr std::string_view LocalizationCritKey = "crit_label";
    static constexpr std::string_view LocalizationMissKey = "miss_label";
    static constexpr std::string_view LocalizationDodgeKey = "dodge_label";
    static constexpr float CritHitEffectShowDelay = 0.3f;

    CritMissManager();
    ~CritMissManager() override;
    // A copy's _generalConfig could still point into the storage owned by the source object.
    CritMissManager(const CritMissManager&) = delete;
    CritMissManager& operator=(const CritMissManager&) = delete;

    void Inject(Engine::Container& container);

    void Initialize();
    void Dispose() override;
    void SetupCritValues();
    void SetupMissDodgeValues();
    void Reload();

    bool IsCrit() const;
    bool IsMiss() const;
    bool IsDodge() const;
    // Shows the floating texts as well as rolling, so call it once per hit.
    HitResult HandleHit(const std::string& monsterDamage, const std::string& playerDamage) const;

    float CritChance() const { return _critChance; }
    // A multiplier on the damage, not a percentage like the three chances.
    float CritValue() const { return _critValue; }
    // Leaves out the debuff's bonus, which IsMiss adds when it rolls.
    float MissChance() const { return _missChance; }
    float DodgeChance() const { return _dodgeChance; }

private:
    void OnStatChanged(GlobalEnums::PlayerStatType changedStat);
    float GeneralFloat(std::string_view key) const;
    float StatValue(GlobalEnums::PlayerStatType statType) const;
    float CurrentMissChance() const;
    static float Roll();

    // The stats whose change makes OnStatChanged recompute miss and dodge; a stat newly used in
    // SetupMissDodgeValues belongs here too.
    std::vector<GlobalEnums::PlayerStatType> _supportedStats;
    float _critChance = 0;
    float _critValue = 0;
    float _missChance = 0;
    float _dodgeChance = 0;

    // Gives _generalConfig a target until Inject points it at the container's storage.
    Storages::GeneralConfigStorage _ownGeneralConfig;
    const Storages::GeneralConfigStorage* _generalConfig = &_ownGeneralConfig;
    const IBattleTexts* _localization = nullptr;
    const IHeroStatValues* _statValues = nullptr;
    const Player::PlayerStatsManager* _statsManager = nullptr;
    IHitTextEffects* _effectsManager = nullptr;
    const Player::IPlayerDebuffManager* _debuffManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    // Its handler captures this, so it must not outlast the manager.
    Engine::ScopedSubscription _statChangedSubscription;
};

} // namespace Cindervault::GameLogic
