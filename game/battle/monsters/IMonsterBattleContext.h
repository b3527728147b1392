#pragma once

#include "game/data/CardEffectDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <functional>
#include <string>

namespace Cindervault::GameLogic
{

// The hero's side of a fight and the services a monster card reaches besides the windows: numbers, health,
// debuffs, the save switch, the combo, sounds, advertisements and messages.
class IMonsterBattleContext
{
public:
    virtual ~IMonsterBattleContext() = default;

    virtual std::string GetPlayerGeneralAtk() = 0;
    virtual std::string GetPlayerGeneralDef() = 0;
    virtual float GetPlayerStealth() const = 0;
    virtual bool HasActivePerk(GlobalEnums::PlayerPerkType perkType) const = 0;
    virtual float GetActivePerkValue(GlobalEnums::PlayerPerkType perkType) const = 0;
    // A signed large number.
    virtual void ChangePlayerHealth(const std::string& delta) = 0;
    virtual void AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData) = 0;

    virtual void ChangeSaveEnabled(bool isEnabled) = 0;
    virtual void FinishCombo() = 0;
    virtual void PlayHitMaceSound() = 0;
    virtual void LogBossKill() = 0;
    virtual void TryShowUltimatePanel() = 0;
    // The root the player's replies reached with the boss; empty before the first.
    virtual std::string GetBossRootKey() const = 0;

    // A rewarded advertisement; onComplete(true) once it was watched to the end.
    virtual void ShowRewardedAd(std::function<void(bool)> onComplete) = 0;
    virtual void ShowFloatingMessage(const std::string& text) = 0;
};

} // namespace Cindervault::GameLogic
