#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/monsters/MonsterNextTurnType.h"

#include <utility>
#include <vector>

namespace Cindervault::GameLogic
{

// The monster and boss cards' tuning, set by the scene (assets/scene/monsters.json). The defaults are the
// shipped values, so a card built without the file still fights.
struct MonsterSceneValues
{
    // Pause of the death flow after the death effect.
    float DeathDelay = 0.8f;

    // Move weights in table order; the roll walks them in this order.
    std::vector<std::pair<MonsterNextTurnType, float>> NextTurnChances = {
        {MonsterNextTurnType::Attack, 60},
        {MonsterNextTurnType::Defence, 15},
        {MonsterNextTurnType::Buff, 15},
        {MonsterNextTurnType::Pause, 10},
    };
    float AfterAttackDelay = 0.3f;
    float PauseDelay = 0.6f;
    int TurnsRangeMin = 2;
    int TurnsRangeMax = 3;
    float DefencePercentRangeMin = 10;
    float DefencePercentRangeMax = 25;
    float AtkPercentRangeMin = 10;
    float AtkPercentRangeMax = 25;

    // Squeeze on a hit, defence or buff; swell on an attack.
    float HitDownScale = 0.9f;
    float HitDownScaleTime = 0.08f;
    float HitUpScaleTime = 0.12f;
    float AttackUpScale = 1.15f;
    float AttackUpScaleTime = 0.15f;
    float AttackDownScaleTime = 0.15f;
    float StatChangeTime = 0.5f;

    // Floating numbers are placed by offsets in world units (the shield at 0.55, the hit at -0.1); this many
    // canvas units make one (the effects' own unit).
    float WorldUnitScale = 192;

    // Boss death shake, per axis, in canvas units.
    Engine::Vec2 DeathShakeStrength{14, 10};

    // The escape button's slide.
    float EscapeAnimDuration = 0.3f;
    float EscapeOutPosY = -90;

    // The debuff icons' fades.
    float DebuffIconShowDuration = 0.25f;
    float DebuffIconHideDuration = 0.2f;
};

} // namespace Cindervault::GameLogic
