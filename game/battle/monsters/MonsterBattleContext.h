#pragma once

#include "game/battle/monsters/IMonsterBattleContext.h"

namespace Engine
{
class Container;
}

namespace Cindervault::GameLogic
{

// The monster cards' reach into the hero's services, the combo, sounds, analytics and advertisements. The
// services are looked up at each use: the card pool injects its first cards before every service is bound.
class MonsterBattleContext final : public IMonsterBattleContext
{
public:
    explicit MonsterBattleContext(Engine::Container& container) : _container(container) {}

    std::string GetPlayerGeneralAtk() override;
    std::string GetPlayerGeneralDef() override;
    float GetPlayerStealth() const override;
    bool HasActivePerk(GlobalEnums::PlayerPerkType perkType) const override;
    float GetActivePerkValue(GlobalEnums::PlayerPerkType perkType) const override;
    void ChangePlayerHealth(const std::string& delta) override;
    void AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData) override;
    void ChangeSaveEnabled(bool isEnabled) override;
    void FinishCombo() override;
    void PlayHitMaceSound() override;
    void LogBossKill() override;
    void TryShowUltimatePanel() override;
    std::string GetBossRootKey() const override;
    void ShowRewardedAd(std::function<void(bool)> onComplete) override;
    void ShowFloatingMessage(const std::string& text) override;

private:
    Engine::Container& _container;
};

} // namespace Cindervault::GameLogic
