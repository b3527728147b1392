#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// A blade's hit with its word: a coin flip takes a burst from the free list, or one from the fixed list
// mirrored left or right at random.
class EffectHitSword : public EffectHitBase
{
public:
    static constexpr std::string_view KnightHitKey = "sword_hit_text_";

    // The fixed bursts; each sits under a parent of its own, which the mirror flips.
    void SetHitEffectsNotRandom(std::vector<Engine::GameObject*> effects)
    {
        _hitEffectsNotRandom = std::move(effects);
    }

protected:
    std::string_view HitKeyPrefix() const override { return KnightHitKey; }
    Engine::GameObject* PickEffect() override;

private:
    std::vector<Engine::GameObject*> _hitEffectsNotRandom;
    BagPick _indexesToUseNonRandom;
};

} // namespace Cindervault::GameLogic::Effects
