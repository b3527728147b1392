#pragma once

#include "game/battle/monsters/MonsterDebuff.h"

namespace Cindervault::GameLogic
{

// Lowers the monster's attack or defence by a percent until its turns run out.
class MonsterDebuffStatDecrease : public MonsterDebuff
{
public:
    using MonsterDebuff::MonsterDebuff;

    void Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item) override;
    void Deactivate() override;
};

} // namespace Cindervault::GameLogic
