#pragma once

#include <functional>

namespace Cindervault::GameLogic::Cards
{

class CardAnimationController;

// The loot drop of an opened chest, brought by the dungeon: it drops the loot of table dropId for a chest
// of the given level from the card and calls onDropEnded once the loot is done.
class IChestLootDrop
{
public:
    virtual ~IChestLootDrop() = default;
    virtual void ShowDropFromCard(CardAnimationController* cardAnimation, int dropId,
                                  std::function<void()> onDropEnded, int level) = 0;
};

} // namespace Cindervault::GameLogic::Cards
