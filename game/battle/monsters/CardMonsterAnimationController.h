#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/monsters/MonsterSceneValues.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>

namespace Engine
{
class Text;
}

namespace Cindervault::GameLogic
{

class IMonsterEffects;

// The monster card's motion: a squeeze when hit, a swell when it attacks, a squeeze with a glow when it
// defends or rages, counters on its numbers, and the floating damage and shield numbers.
class CardMonsterAnimationController : public Cards::CardAnimationController,
                                       public Installers::ISceneInjectable
{
public:
    static constexpr float ShieldOffsetX = 0.55f;
    static constexpr float HitOffsetX = -0.1f;
    static constexpr double ShieldToHitDelay = 0.25;
    static constexpr double AttackHoldTime = 0.25;

    Engine::Text* AtkText = nullptr;
    Engine::Text* DefText = nullptr;
    Engine::Text* HpText = nullptr;

    // A number as the card shows it: normalised, in the display format "0.##".
    static std::string DisplayValue(const std::string& value);

    void Inject(Engine::Container& container) override;
    void SetValues(const MonsterSceneValues& values) { _values = values; }
    void SetEffects(IMonsterEffects* effects) { _effectsManager = effects; }
    const MonsterSceneValues& Values() const { return _values; }

    void PlayHitAnimation(const std::string& hitValue, const std::string& defValue, bool isCardPos);
    void PlayHitAnimation(const std::string& hitValue, const std::string& defValue, Engine::Vec2 position);
    void PlayHitAnimation(const std::string& hitValue, const std::string& defValue,
                          GlobalEnums::EffectType effectType, Engine::Vec2 position, float delay);
    void PlayHitMovingText(const std::string& hitValue, const std::string& defValue, Engine::Vec2 position);
    Engine::Task<void> PlayAttackAnimation(std::string hitValue, std::string defValue);
    Engine::Task<void> PlayDefenceAnimation();
    Engine::Task<void> PlayBuffAnimation();

    void PlaySimpleStatChangeAnim(GlobalEnums::GeneralStatType statType, const std::string& newValue);
    Engine::Tween PlayStatChangeAnim(Engine::Text* text, const std::string& startValue,
                                     const std::string& endValue);
    void PlayHpChangeAnim(const std::string& startValue, const std::string& newValue);
    Engine::Tween PlayHpChangeAnim(Engine::Text* text, const std::string& startValue,
                                   const std::string& endValue);

    Engine::Vec2 CardInitialScale() const { return _cardInitialScale; }
    void SetRestingScale(Engine::Vec2 scale)
    {
        _cardInitialScale = scale;
        _hasRestingScale = true;
    }
    // Grows the card in, and takes the scale it grows to as its resting scale.
    Engine::Task<void> AnimationIn(Engine::Vec2 scaleTo, Cards::CardAnimationType animationType) override;
    Engine::Vec2 CardWorldPosition() const;
    // A horizontal offset in the floating numbers' world units, as a world vector.
    Engine::Vec2 WorldOffset(float worldUnitsX) const;

protected:
    void Start() override;
    void OnDestroy() override;

    MonsterSceneValues _values;
    IMonsterEffects* _effectsManager = nullptr;

private:
    Engine::Sequence NewSqueeze(double leadingDelay);
    Engine::Task<void> PlaySelfEffectSqueeze(Engine::Sequence& slot, GlobalEnums::EffectType effectType);
    Engine::Tween CountText(Engine::Text* text, const std::string& startValue, const std::string& endValue,
                            bool isHealth);

    Engine::Vec2 _cardInitialScale{1, 1};
    bool _hasRestingScale = false;
    Engine::Sequence _hitAnimation;
    Engine::Sequence _attackAnimation;
    Engine::Sequence _defenceAnimation;
    Engine::Sequence _buffAnimation;
    Engine::Tween _atkCounter;
    Engine::Tween _defCounter;
    Engine::Tween _hpCounter;
};

} // namespace Cindervault::GameLogic
