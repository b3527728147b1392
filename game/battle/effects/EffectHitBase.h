#pragma once

#include "game/battle/effects/BagPick.h"
#include "game/battle/effects/EffectBase.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic::Effects
{

// What the hit kinds share: one child burst picked from a list without repeats, shown with the effect's
// object for _effectTime seconds, and for some kinds a short localised word over it ("prefix" + n, n drawn
// from _hitTextMinMax, both ends included).
class EffectHitBase : public EffectBase
{
public:
    float _effectTime = 0.5f;
    std::pair<int, int> _hitTextMinMax{1, 5};

    void Inject(Engine::Container& container) override;
    void Show(const IEffectParameters* parameters) override;

    // The list of bursts, and the text object the word shows on (none: no word).
    void SetHitEffects(std::vector<Engine::GameObject*> hitEffects) { _hitEffects = std::move(hitEffects); }
    void SetEffectText(Engine::Text* text) { _effectText = text; }

protected:
    // The key prefix of the word; empty for kinds without one.
    virtual std::string_view HitKeyPrefix() const { return {}; }
    // The burst to show; the default is a bag pick from the list.
    virtual Engine::GameObject* PickEffect();

    std::vector<Engine::GameObject*> _hitEffects;
    BagPick _indexesToUse;
    Engine::Text* _effectText = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
