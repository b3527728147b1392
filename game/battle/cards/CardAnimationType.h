/*
 * Keys under which a card's controller stores and finds its animations.
 */
#pragma once

namespace Cindervault::GameLogic::Cards
{

enum class CardAnimationType
{
    None = 0,
    FlipScale = 1,
    Scale = 2,
};

} // namespace Cindervault::GameLogic::Cards
