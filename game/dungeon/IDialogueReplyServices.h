#pragma once

#include "game/dungeon/ILootDropContext.h"

#include <functional>
#include <string>

namespace Cindervault::Storages::Datas
{
struct CardDebuffData;
}

namespace Cindervault::Dungeon
{

// What the dialogue reply handlers need of the hero's side besides the saves: the debuffs a boss's branch
// lays on the hero, a full refill after a retry, the combo, the rewarded advertisement, analytics and the
// floating messages.
class IDialogueReplyServices : public ILootDropContext
{
public:
    virtual void AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData) = 0;
    // Health, mana and energy each regain all they lack.
    virtual void RestorePlayerAttributes() = 0;
    virtual void ResetCombo() = 0;
    virtual void FinishBattleCombo() = 0;
    virtual void LogBossRootReached(const std::string& rootKey) = 0;
    virtual void ShowRewardedAd(std::function<void(bool)> onComplete) = 0;
    virtual void ShowFloatingMessage(const std::string& text) = 0;
};

} // namespace Cindervault::Dungeon
