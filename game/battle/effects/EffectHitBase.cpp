/*
 * Plays one hit: Show sets the optional word, turns on a picked burst and the effect's own object,
 * and a single timer turns them all off together. Subclasses change the outcome through
 * HitKeyPrefix and PickEffect.
 */
#include "game/battle/effects/EffectHitBase.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/RandomUtils.h"

#include <string>

namespace Cindervault::GameLogic::Effects
{

void EffectHitBase::Inject(Engine::Container& container)
{
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

Engine::GameObject* EffectHitBase::PickEffect()
{
    const int index = _indexesToUse.Next(static_cast<int>(_hitEffects.size()));
    return index < 0 ? nullptr : _hitEffects[static_cast<size_t>(index)];
}

void EffectHitBase::Show(const IEffectParameters* /*parameters*/)
{
    Engine::Ref<Engine::GameObject> text;
    if (!HitKeyPrefix().empty() && _effectText != nullptr)
    {
        const int n = Utils::RandomUtils::RandomInt(_hitTextMinMax.first, _hitTextMinMax.second, false);
        const std::string key = std::string(HitKeyPrefix()) + std::to_string(n);
        // Without the localisation storage the raw key is shown, for example bow_hit_text_3 when n
        // is 3.
        _effectText->SetText(_localization ? _localization->GetText(key) : key);
        _effectText->Object().SetActive(true);
        text = &_effectText->Object();
    }
    // The weak handle, unlike the raw pointer in the list, lets the timer skip a burst that was
    // destroyed before it fires.
    Engine::Ref<Engine::GameObject> pick(PickEffect());
    if (pick)
        pick->SetActive(true);
    Object().SetActive(true);
    // A kind with an empty list shows no burst and still goes off on time.
    After(_effectTime,
          [this, pick, text]
          {
              Object().SetActive(false);
              if (pick)
                  pick->SetActive(false);
              if (text)
                  text->SetActive(false);
          });
}

} // namespace Cindervault::GameLogic::Effects
