/*
 * Plays a monster card's scale tweens, number counters and floating numbers. Each kind of motion
 * has its own slot, and a new run first kills the former one in that slot: scale sequences are
 * killed with true, so they finish at rest, while counters are simply stopped. Scale motions end
 * at _cardInitialScale, so that value has to be the card's true resting scale before the first of
 * them plays. Hits return at once, whereas attack, defence and buff are tasks that end with their
 * sequence. Text for floating numbers and for the end of a counter goes through DisplayValue, so
 * both read alike.
 */
#include "game/battle/monsters/CardMonsterAnimationController.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/monsters/IMonsterEffects.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/CameraHelper.h"

namespace Cindervault::GameLogic
{

using Utils::BalanceConverterExtensions;

namespace
{

constexpr const char* DisplayFormat = "0.##";

// The floating numbers run on their own: the animation that starts them does not wait for them.
Engine::Task<void> FloatNumbers(IMonsterEffects* effects, std::string hitText, std::string defText,
                                Engine::Vec2 hitPosition, Engine::Vec2 shieldPosition)
{
    if (!effects)
        co_return;
    // This compares text, so it relies on callers passing a DisplayValue result: a raw "0.00"
    // would not match and would be shown as a shield. With "0" there is no shield number and the
    // hit appears without the delay.
    if (defText == "0")
    {
        effects->ShowFloatingNumber(hitPosition, {hitText, false});
        co_return;
    }
    effects->ShowFloatingNumber(shieldPosition, {defText, true});
    // The strings and positions were taken by value, so they outlast the caller's temporaries
    // during this wait. The shield number shows first and the hit follows after 0.25.
    co_await Engine::Delay(CardMonsterAnimationController::ShieldToHitDelay);
    effects->ShowFloatingNumber(hitPosition, {hitText, false});
}

} // namespace

std::string CardMonsterAnimationController::DisplayValue(const std::string& value)
{
    // CheckPrefix has to run first, because the rounding works on the normalised number and keeps
    // its suffix.
    return BalanceConverterExtensions::RoundNumberWithPrefix(BalanceConverterExtensions::CheckPrefix(value),
                                                             DisplayFormat);
}

void CardMonsterAnimationController::Inject(Engine::Container& container)
{
    // Effects set earlier through SetEffects are kept, but values found in the container overwrite
    // those from SetValues. To win over the container, SetValues must be called after Inject.
    if (!_effectsManager)
        _effectsManager = container.TryResolve<IMonsterEffects>();
    if (auto* values = container.TryResolve<MonsterSceneValues>())
        _values = *values;
}

void CardMonsterAnimationController::Start()
{
    // A pooled card wakes up for the first time when its entrance has begun: the boss's grows from 0, and
    // a rest taken from that frame would make every later squeeze shrink the card away to nothing (and off
    // every drop of a battle card). The entrance's target scale stands.
    if (CardRoot && !_hasRestingScale)
        _cardInitialScale = CardRoot->LocalScale();
}

Engine::Task<void> CardMonsterAnimationController::AnimationIn(Engine::Vec2 scaleTo,
                                                               Cards::CardAnimationType animationType)
{
    // A card that starts while it grows in would otherwise take an early frame of its growth (nearly 0) as
    // its rest, and every squeeze and swell after would shrink it to that.
    SetRestingScale(scaleTo);
    co_await CardAnimationController::AnimationIn(scaleTo, animationType);
}

void CardMonsterAnimationController::OnDestroy()
{
    // Killed without true, unlike the restarts below: the card is going away, so there is no
    // resting state to jump to.
    _hitAnimation.Kill();
    _attackAnimation.Kill();
    _defenceAnimation.Kill();
    _buffAnimation.Kill();
    _atkCounter.Kill();
    _defCounter.Kill();
    _hpCounter.Kill();
}

Engine::Vec2 CardMonsterAnimationController::WorldOffset(float worldUnitsX) const
{
    // In canvas units, turned with the card's zone and canvas (never with the card's own squeeze).
    const Engine::Vec2 offset{worldUnitsX * _values.WorldUnitScale, 0};
    // The parent's matrix is used so that the offset follows the zone's turn and scale. With a
    // WorldUnitScale of 100, ShieldOffsetX 0.55 becomes 55 canvas units before the matrix is
    // applied. Without a card root or a parent the offset is returned as it is.
    const Engine::RectTransform* parent = CardRoot ? CardRoot->Parent() : nullptr;
    return parent ? parent->WorldMatrix().ApplyVector(offset) : offset;
}

Engine::Vec2 CardMonsterAnimationController::CardWorldPosition() const
{
    return CardRoot ? CardRoot->WorldPosition() : Transform().WorldPosition();
}

Engine::Sequence CardMonsterAnimationController::NewSqueeze(double leadingDelay)
{
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    // Ties the sequence to this component's lifetime, since its tweens hold on to the card's
    // transform.
    sequence.SetLink(LifetimeToken());
    if (leadingDelay > 0)
        sequence.AppendInterval(leadingDelay);
    // Without a card root the sequence holds at most the leading delay, and callers can still
    // store and kill it.
    if (!CardRoot)
        return sequence;
    sequence.Append(Engine::UiTweens::DoScale(*CardRoot, _values.HitDownScale, _values.HitDownScaleTime));
    // Returns to the stored rest and not to the scale found at the start, so repeated squeezes
    // cannot drift.
    sequence.Append(Engine::UiTweens::DoScale(*CardRoot, _cardInitialScale, _values.HitUpScaleTime));
    return sequence;
}

void CardMonsterAnimationController::PlayHitAnimation(const std::string& hitValue,
                                                      const std::string& defValue, bool isCardPos)
{
    Engine::Vec2 position = CardWorldPosition();
    // When isCardPos is false the numbers appear where the player clicked; only X and Y of that
    // point are used.
    if (!isCardPos)
    {
        const auto click = Utils::CameraHelper::GetClickWorldPosition();
        position = {click.X, click.Y};
    }
    PlayHitAnimation(hitValue, defValue, position);
}

void CardMonsterAnimationController::PlayHitAnimation(const std::string& hitValue,
                                                      const std::string& defValue, Engine::Vec2 position)
{
    // A second hit starts from the resting scale, not from the middle of the first squeeze.
    _hitAnimation.Kill(true);
    _hitAnimation = NewSqueeze(0);
    PlayHitMovingText(hitValue, defValue, position);
}

void CardMonsterAnimationController::PlayHitAnimation(const std::string& hitValue,
                                                      const std::string& defValue,
                                                      GlobalEnums::EffectType effectType,
                                                      Engine::Vec2 position, float delay)
{
    _hitAnimation.Kill(true);
    // The delay holds back only the squeeze. With a delay of 0.5 the effect and the floating
    // numbers still start at once, and the card shrinks 0.5 later.
    _hitAnimation = NewSqueeze(delay);
    if (_effectsManager)
        _effectsManager->ShowEffect(position, effectType);
    PlayHitMovingText(hitValue, defValue, position);
}

void CardMonsterAnimationController::PlayHitMovingText(const std::string& hitValue,
                                                       const std::string& defValue, Engine::Vec2 position)
{
    // The offsets have opposite signs, -0.1 for the hit and 0.55 for the shield, so the two
    // numbers stand apart on either side of the position.
    const Engine::Vec2 hitOffset = WorldOffset(HitOffsetX);
    const Engine::Vec2 shieldOffset = WorldOffset(ShieldOffsetX);
    Engine::Forget(FloatNumbers(_effectsManager, DisplayValue(hitValue), DisplayValue(defValue),
                                {position.X + hitOffset.X, position.Y + hitOffset.Y},
                                {position.X + shieldOffset.X, position.Y + shieldOffset.Y}));
}

Engine::Task<void> CardMonsterAnimationController::PlayAttackAnimation(std::string hitValue,
                                                                       std::string defValue)
{
    _attackAnimation.Kill(true);
    // The card's own position is the starting value, so the numbers have a place even without an
    // effects manager. With one, the hero's icon can take over as the target.
    Engine::Vec2 target = CardWorldPosition();
    if (_effectsManager)
        _effectsManager->TryGetPlayerIconPosition(target);
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.SetLink(LifetimeToken());
    if (CardRoot)
    {
        sequence.Append(
            Engine::UiTweens::DoScale(*CardRoot, _values.AttackUpScale, _values.AttackUpScaleTime));
        sequence.AppendInterval(AttackHoldTime);
        sequence.Append(Engine::UiTweens::DoScale(*CardRoot, _cardInitialScale, _values.AttackDownScaleTime));
    }
    // Stored before the await, so that another attack starting meanwhile can find this sequence
    // and finish it.
    _attackAnimation = sequence;
    PlayHitMovingText(hitValue, defValue, target);
    co_await sequence;
}

// Shared by defence and buff. The slot is the member that belongs to the caller's motion, so a
// restart finishes only the former run of the same kind.
Engine::Task<void> CardMonsterAnimationController::PlaySelfEffectSqueeze(Engine::Sequence& slot,
                                                                         GlobalEnums::EffectType effectType)
{
    slot.Kill(true);
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.SetLink(LifetimeToken());
    if (CardRoot)
        sequence.Append(Engine::UiTweens::DoScale(*CardRoot, _values.HitDownScale, _values.HitDownScaleTime));
    IMonsterEffects* effects = _effectsManager;
    const Engine::Vec2 position = Transform().WorldPosition();
    // Sits between the two scale steps, so the effect shows when the card is smallest. The
    // position is read before the sequence starts, and the callback captures plain copies instead
    // of this. Without a card root the effect still plays, just without the squeeze.
    sequence.AppendCallback(
        [effects, position, effectType]
        {
            if (effects)
                effects->ShowEffect(position, effectType);
        });
    if (CardRoot)
        sequence.Append(Engine::UiTweens::DoScale(*CardRoot, _cardInitialScale, _values.HitUpScaleTime));
    slot = sequence;
    co_await sequence;
}

Engine::Task<void> CardMonsterAnimationController::PlayDefenceAnimation()
{
    co_await PlaySelfEffectSqueeze(_defenceAnimation, GlobalEnums::EffectType::MonsterDefence);
}

Engine::Task<void> CardMonsterAnimationController::PlayBuffAnimation()
{
    co_await PlaySelfEffectSqueeze(_buffAnimation, GlobalEnums::EffectType::MonsterBuff);
}

void CardMonsterAnimationController::PlaySimpleStatChangeAnim(GlobalEnums::GeneralStatType statType,
                                                              const std::string& newValue)
{
    // Any stat type other than Attack is treated as defence, both here and in the choice of the
    // slot below.
    Engine::Text* text = statType == GlobalEnums::GeneralStatType::Attack ? AtkText : DefText;
    if (!text)
        return;
    Engine::Tween& slot = statType == GlobalEnums::GeneralStatType::Attack ? _atkCounter : _defCounter;
    // Stopped without finishing, because the next line reads its start from the text on screen. If
    // a count from 10 to 20 is stopped at 15 and the new value is 30, it goes on from 15 to 30
    // without a jump.
    slot.Kill();
    slot = PlayStatChangeAnim(text, text->GetText(), newValue);
}

Engine::Tween CardMonsterAnimationController::PlayStatChangeAnim(Engine::Text* text,
                                                                 const std::string& startValue,
                                                                 const std::string& endValue)
{
    return CountText(text, startValue, endValue, false);
}

void CardMonsterAnimationController::PlayHpChangeAnim(const std::string& startValue,
                                                      const std::string& newValue)
{
    _hpCounter.Kill();
    // The start is passed in because the health text holds two numbers around a slash and does not
    // read back as one.
    _hpCounter = PlayHpChangeAnim(HpText, startValue, newValue);
}

Engine::Tween CardMonsterAnimationController::PlayHpChangeAnim(Engine::Text* text,
                                                               const std::string& startValue,
                                                               const std::string& endValue)
{
    return CountText(text, startValue, endValue, true);
}

Engine::Tween CardMonsterAnimationController::CountText(Engine::Text* text, const std::string& startValue,
                                                        const std::string& endValue, bool isHealth)
{
    if (!text)
        return {};
    // The running number is shown with the start's suffix: the counter reads the plain numbers only.
    const std::string suffix = BalanceConverterExtensions::GetNumberPrefix(startValue);
    const double from = BalanceConverterExtensions::GetNumberValue(startValue);
    const double to = BalanceConverterExtensions::GetNumberValue(endValue);
    // Captured by value, since the tween calls it long after this method has returned. For health
    // the same number goes on both sides of the slash, so 50 is written as "50/50".
    auto show = [text, isHealth](const std::string& value)
    { text->SetText(isHealth ? value + "/" + value : value); };
    const std::string endText = DisplayValue(endValue);
    Engine::Tween tween = Engine::TweenManager::Current().Count<double>(
        from, to, _values.StatChangeTime,
        [show, suffix](double value)
        {
            show(BalanceConverterExtensions::RoundNumberWithPrefix(
                     BalanceConverterExtensions::FormatNumber(value), DisplayFormat) +
                 suffix);
        });
    // Linked to the text's lifetime, not the card's, because the callbacks write through the raw
    // text pointer. The last step writes the formatted end value, which also brings in the end's
    // own suffix when it differs from the start's.
    tween.SetLink(text->LifetimeToken()).OnComplete([show, endText] { show(endText); });
    return tween;
}

} // namespace Cindervault::GameLogic
