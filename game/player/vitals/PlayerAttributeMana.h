/*
 * Declares the mana vital, which adds only its type and the source of its maximum to the base.
 */
#pragma once

#include "game/player/vitals/PlayerAttributeBase.h"

namespace Cindervault::GameLogic::Player
{

class PlayerAttributeMana final : public PlayerAttributeBase
{
public:
    void Initialize(PlayerAttributeManager& attributeManager) override;
    void OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal& signal) override;
};

} // namespace Cindervault::GameLogic::Player
