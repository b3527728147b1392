#pragma once

#include <functional>

namespace Cindervault::GameLogic::Cards
{

class CardAnimationController;

// The loot drop, brought by the dungeon: a beaten monster, an opened chest or a won boss hands it the loot
// table dropId and its own level; the card animates out through its animation controller, the loot is dealt,
// and onDropEnded runs once the player has taken the last card.
class ILootDrop
{
public:
    virtual ~ILootDrop() = default;
    virtual void ShowDropFromCard(CardAnimationController* animationController, int dropId,
                                  std::function<void()> onDropEnded, int cardLevel) = 0;
};

} // namespace Cindervault::GameLogic::Cards
