#pragma once

#include "game/dungeon/IDialogueReplyServices.h"

namespace Engine
{
class Container;
}

namespace Cindervault::Dungeon
{

// The loot drop's and the reply handlers' reach into the hero's services. Looked up at each use: the
// handlers are set up by cards the pool makes before every service is bound.
class DungeonServices final : public IDialogueReplyServices
{
public:
    explicit DungeonServices(Engine::Container& container) : _container(container) {}

    void ChangeSaveEnabled(bool isEnabled) override;
    void SavePlayer(bool isForceSave) override;
    void SavePlayerCards(bool isForceSave) override;
    bool IsAnyTutorialInProgress() const override;
    int PlayerLevel() const override;

    void AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData) override;
    void RestorePlayerAttributes() override;
    void ResetCombo() override;
    void FinishBattleCombo() override;
    void LogBossRootReached(const std::string& rootKey) override;
    void ShowRewardedAd(std::function<void(bool)> onComplete) override;
    void ShowFloatingMessage(const std::string& text) override;

private:
    Engine::Container& _container;
};

} // namespace Cindervault::Dungeon
