#pragma once

#include "game/player/debuffs/PlayerDebuffBase.h"

namespace Cindervault::GameLogic::Player
{

class IDebuffEffects;
class PlayerAttributeManager;

// Hurts the hero at every count, the count at which it expires included.
class PlayerDebuffBleeding final : public PlayerDebuffBase
{
public:
    PlayerDebuffBleeding(const Storages::Datas::CardDebuffData& debuffData,
                         PlayerAttributeManager* attributeManager, IDebuffEffects* effects)
        : PlayerDebuffBase(debuffData), _attributeManager(attributeManager), _effects(effects)
    {
    }

    void UpdateDebuffTurns() override;

private:
    PlayerAttributeManager* _attributeManager;
    IDebuffEffects* _effects;
};

} // namespace Cindervault::GameLogic::Player
