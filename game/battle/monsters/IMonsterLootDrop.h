#pragma once

#include <functional>

namespace Cindervault::GameLogic
{

class CardMonsterAnimationController;

// The loot drop of a beaten monster, brought by the dungeon: it drops the loot of table dropId for a
// monster of the given level from the card and calls onDropEnded once the loot is done.
class IMonsterLootDrop
{
public:
    virtual ~IMonsterLootDrop() = default;
    virtual void ShowDropFromCard(CardMonsterAnimationController* cardAnimation, int dropId,
                                  std::function<void()> onDropEnded, int level) = 0;
};

} // namespace Cindervault::GameLogic
