#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// A hammer's or a mace's hit with its word.
class EffectHitHammer : public EffectHitBase
{
public:
    static constexpr std::string_view BowHitKey = "hammer_hit_text_";

protected:
    std::string_view HitKeyPrefix() const override { return BowHitKey; }
};

} // namespace Cindervault::GameLogic::Effects
