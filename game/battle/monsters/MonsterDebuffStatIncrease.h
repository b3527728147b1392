#pragma once

#include "game/battle/monsters/MonsterDebuff.h"

namespace Cindervault::GameLogic
{

// Raises the monster's attack or defence by a percent. The monster gives it to itself during its own move,
// so the turn end of that move does not count.
class MonsterDebuffStatIncrease : public MonsterDebuff
{
public:
    using MonsterDebuff::MonsterDebuff;

    void Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item) override;
    void UpdateDebuff() override;
    void Deactivate() override;

private:
    bool _isFirstProcess = false;
};

} // namespace Cindervault::GameLogic
