/*
 * Chooses the burst of a blade hit by coin flip; each list has its own bag, so a pick from one
 * leaves the other's round untouched.
 */
#include "game/battle/effects/EffectHitSword.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::GameLogic::Effects
{

Engine::GameObject* EffectHitSword::PickEffect()
{
    if (Utils::RandomUtils::RandomBool())
        return EffectHitBase::PickEffect();
    const int index = _indexesToUseNonRandom.Next(static_cast<int>(_hitEffectsNotRandom.size()));
    if (index < 0)
        return nullptr;
    Engine::GameObject* pick = _hitEffectsNotRandom[static_cast<size_t>(index)];
    // The scale is written for both outcomes, so a mirror left by an earlier hit does not carry
    // over.
    if (pick != nullptr && pick->Parent() != nullptr)
        pick->Parent()->Transform().SetLocalScale(Utils::RandomUtils::RandomBool() ? Engine::Vec2{-1, 1}
                                                                                   : Engine::Vec2{1, 1});
    return pick;
}

} // namespace Cindervault::GameLogic::Effects
