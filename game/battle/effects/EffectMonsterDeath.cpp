/*
 * Replays the death burst from a clean start and turns it off after _deathDelay; without a
 * particle system it only shows its own object for that time.
 */
#include "game/battle/effects/EffectMonsterDeath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/effects/EffectParticles.h"

namespace Cindervault::GameLogic::Effects
{

void EffectMonsterDeath::Show(const IEffectParameters* /*parameters*/)
{
    Object().SetActive(true);
    if (_particleSystem == nullptr)
    {
        After(_deathDelay, [this] { Object().SetActive(false); });
        return;
    }
    _particleSystem->StopAndClear();
    _particleSystem->Object().SetActive(true);
    _particleSystem->Play();
    // The timer is linked to this effect's lifetime, not to the burst's, so the burst is held
    // weakly.
    Engine::Ref<Engine::GameObject> burst(&_particleSystem->Object());
    After(_deathDelay,
          [burst]
          {
              if (burst)
                  burst->SetActive(false);
          });
}

} // namespace Cindervault::GameLogic::Effects
