#pragma once

#include "engine/core/Geometry.h"
#include "game/data/CardEffectDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
class RectTransform;
}

namespace Cindervault::GameLogic
{

// The monster a battle card, a potion or a spell is played on, as the cards see it: the monster zone on the
// monster card answers for it.
class IMonsterTarget
{
public:
    virtual ~IMonsterTarget() = default;

    // Damage through the monster's defence and debuffs; the hit's effect shows at the world point after
    // delay.
    virtual void ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType,
                               Engine::Vec2 effectPosition, float delay) = 0;
    // Builds the monster's debuff from the card's data and puts it on the monster.
    virtual void AddDebuff(const std::shared_ptr<const Storages::Datas::CardDebuffData>& debuffData) = 0;
    // Its health above zero and still in the battle (not running away).
    virtual bool IsAlive() const = 0;
    // The card's rectangle, where hits land.
    virtual const Engine::RectTransform& HitArea() const = 0;
    // Changes each time the card comes back for another battle: a pooled card shown again is another monster.
    virtual std::uint64_t Appearance() const = 0;
    // Expires with the object that answers for the monster.
    virtual std::weak_ptr<const void> TargetLifetime() const = 0;
};

} // namespace Cindervault::GameLogic
