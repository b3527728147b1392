#pragma once

#include "game/data/CardEffectDatas.h"

namespace Cindervault::GameLogic::Player
{

// The HUD's debuff panel as the debuffs see it: one item per new debuff; later turns and the expiry reach
// the items through the debuff signals.
class IDebuffPanel
{
public:
    virtual ~IDebuffPanel() = default;
    virtual void AddDebuff(const Storages::Datas::CardDebuffData& debuffData) = 0;
};

} // namespace Cindervault::GameLogic::Player
