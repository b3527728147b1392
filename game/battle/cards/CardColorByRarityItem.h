#pragma once

#include "engine/core/Geometry.h"

namespace Cindervault::GameLogic::Cards
{

// Colours a kind gives its card by rarity, potion, spell or memory kind.
struct CardColorByRarityItem
{
    Engine::Color CardBackColor{1, 1, 1, 1};
    Engine::Color CardBackGlowColor{1, 1, 1, 1};
    Engine::Color CardRarityContainerColor{1, 1, 1, 1};
};

} // namespace Cindervault::GameLogic::Cards
