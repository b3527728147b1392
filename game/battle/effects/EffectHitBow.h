#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// An arrow's hit with its word.
class EffectHitBow : public EffectHitBase
{
public:
    static constexpr std::string_view BowHitKey = "bow_hit_text_";

protected:
    std::string_view HitKeyPrefix() const override { return BowHitKey; }
};

} // namespace Cindervault::GameLogic::Effects
