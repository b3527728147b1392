/*
 * Shows battle effects at world positions and keeps the instances for reuse. A request waits until
 * no other show of its type is under way, then takes an idle instance or has SpawnEffect make one
 * from the library's template, places it and calls Show. Hits first pick effect and sound from the
 * weapon, and target based calls first turn a target into a position. Resource flights take their
 * particles from a separate pool. Inject must run before effects can be made, and
 * InitParticlesPool sets up the pool for flights.
 */
#include "game/battle/effects/EffectsManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectBase.h"
#include "game/battle/effects/UIFlyingParticle.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/libraries/EffectsLibrary.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"

#include <exception>

namespace Cindervault::GameLogic::Effects
{

using GlobalEnums::CardWeaponSubtype;
using GlobalEnums::EffectType;
using Utils::Modules::AudioTypeSound;

namespace
{

// Clears a type's in-progress mark however its show ends: a missing template or a failed instance must not
// hold back the next show of the type.
class ShowMark
{
public:
    // Marks the type at once, so the caller must have checked that it is free. The owner token
    // stands for the life of the object that holds the set.
    ShowMark(std::set<EffectType>& marks, EffectType type, std::weak_ptr<const void> owner)
        : _marks(marks), _type(type), _owner(std::move(owner))
    {
        _marks.insert(_type);
    }
    ~ShowMark()
    {
        // The coroutine that holds this mark may end after the manager is gone, and the set would
        // be gone with it, so it is touched only while the owner lives.
        if (!_owner.expired())
            _marks.erase(_type);
    }
    // A copy would clear the mark when the first of the two is destroyed, while the other show is
    // still running.
    ShowMark(const ShowMark&) = delete;
    ShowMark& operator=(const ShowMark&) = delete;

private:
    std::set<EffectType>& _marks;
    EffectType _type;
    std::weak_ptr<const void> _owner;
};

} // namespace

// The services are optional and null when they are not registered, so each use checks for that.
// The container's address is kept for later instantiation, so it must outlive this manager's use
// of it.
void EffectsManager::Inject(Engine::Container& container)
{
    _diContainer = &container;
    _catalog = container.TryResolve<Engine::AssetCatalog>();
    _effectsLibrary = container.TryResolve<Libraries::EffectsLibrary>();
    _playerCards = container.TryResolve<SaveLoadLogic::IPlayerCardsSaveDataHolder>();
    _cardsConfig = container.TryResolve<Storages::CardsConfigStorage>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
    _animationTargetsManager = container.TryResolve<AnimationTargetsManager>();
}

void EffectsManager::InitParticlesPool(Utils::ObjectTemplate particleTemplate, Engine::GameObject* parent)
{
    // Without a parent the particles are placed under the manager's own object.
    _particlesPool.InitPool(std::move(particleTemplate), parent ? parent : &Object());
}

void EffectsManager::ShowEffect(Engine::Vec2 worldPosition, EffectType effectType,
                                std::shared_ptr<const IEffectParameters> parameters)
{
    // Starts the show and returns without waiting. The shared pointer is moved into the coroutine,
    // which keeps the parameters alive through the frames before Show is called.
    Engine::Forget(ShowEffectAsync(worldPosition, effectType, std::move(parameters)));
}

Engine::Task<void> EffectsManager::ShowEffectAsync(Engine::Vec2 worldPosition, EffectType effectType,
                                                   std::shared_ptr<const IEffectParameters> parameters)
{
    // None is no effect at all (a potion kind without one, a card row that names none).
    if (effectType == EffectType::None)
        co_return;
    // The coroutine can be resumed after the manager was destroyed, so this token is tested after
    // a wait and before members are used again.
    const std::weak_ptr<const void> alive = LifetimeToken();
    // One show of a type at a time, so two requests never make two instances where one would do.
    while (_currentAddEffectTypes.count(effectType) != 0)
    {
        co_await Engine::NextFrame();
        // Nothing is awaited between the loop's last test and the mark, so of several waiting
        // requests just one gets through and the others see the type busy again.
        if (alive.expired())
            co_return;
    }
    ShowMark mark(_currentAddEffectTypes, effectType, alive);
    // Played before an instance is found, so the sound is heard even if the effect turns out to
    // have no template.
    TryPlaySoundByEffectType(effectType);

    if (EffectBase* idle = FirstIdle(effectType))
    {
        idle->Transform().SetWorldPosition(worldPosition);
        // The instance borrows the parameters; this coroutine promises them only until it ends.
        idle->Show(parameters.get());
        // The reused instance holds its type for a frame, so that the next request sees it busy.
        co_await Engine::NextFrame();
        co_return;
    }

    EffectBase* created = nullptr;
    try
    {
        // A failure is logged and leaves created null, so it ends this show alone and does not
        // reach the caller. The mark is released on that path too.
        created = co_await SpawnEffect(effectType);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("The effect {} could not be made: {}", GlobalEnums::ToString(effectType),
                           e.what());
    }
    if (alive.expired() || created == nullptr)
        co_return;
    created->Transform().SetWorldPosition(worldPosition);
    created->Show(parameters.get());
    // From here on the instance can be found by FirstIdle and shown again once it has switched
    // itself off.
    _spawnedEffects[effectType].emplace_back(created);
}

bool EffectsManager::ShowEffectAtTarget(AnimationTargetType target, EffectType effectType,
                                        std::shared_ptr<const IEffectParameters> parameters,
                                        Engine::Vec2 worldOffset)
{
    // The result tells whether the target was found and the request was started, not whether an
    // effect became visible. The offset is added in world units; SceneOffset turns scene units
    // into such an offset.
    const std::optional<Engine::Vec2> position = TargetPosition(target);
    if (!position)
        return false;
    ShowEffect({position->X + worldOffset.X, position->Y + worldOffset.Y}, effectType, std::move(parameters));
    return true;
}

void EffectsManager::ShowFlyingParticle(GlobalEnums::ResourceType resourceType, int amount,
                                        ParticleAnimationInfo info, Action completeAction)
{
    _particlesPool.DeactivateNonActive();
    // The flights are joined, so they run side by side and completeAction comes once, after the
    // longest of them.
    Engine::Sequence flights = Engine::TweenManager::Current().CreateSequence();
    for (int i = 0; i < amount; ++i)
    {
        UIFlyingParticle* particle = _particlesPool.GetNext();
        // An exhausted pool cuts the number of flights short; those already joined still run and
        // lead to the completion.
        if (particle == nullptr)
            break;
        info.Particle = &particle->Transform();
        flights.Join(particle->PlayParticleAnimation(resourceType, info));
    }
    if (completeAction)
        flights.OnComplete(std::move(completeAction));
}

void EffectsManager::ShowFlyingParticleToTarget(GlobalEnums::ResourceType resourceType, int amount,
                                                Engine::Vec2 startPosition, AnimationTargetType target,
                                                float interval, Action particleAction, Action completeAction)
{
    const std::optional<Engine::Vec2> destination = TargetPosition(target);
    if (!destination)
    {
        // With no place to fly to, the callbacks run at once, so that a caller who counts on them
        // is not left waiting. An amount of 3 gives three calls of particleAction and then one of
        // completeAction. An empty particleAction ends the loop immediately.
        for (int i = 0; i < amount && particleAction; ++i)
            particleAction();
        if (completeAction)
            completeAction();
        return;
    }
    ParticleAnimationInfo info;
    info.StartPosition = startPosition;
    info.DestinationPosition = *destination;
    info.Interval = interval;
    info.CompleteAction = std::move(particleAction);
    ShowFlyingParticle(resourceType, amount, std::move(info), std::move(completeAction));
}

void EffectsManager::ShowHitEffectByWeapon(Engine::Vec2 worldPosition)
{
    // Asked for once and used for both picture and sound. The choice among the weapons is random,
    // so a second call could pair the picture of one weapon with the sound of another.
    const CardWeaponSubtype subtype = CurrentHitSubtype();
    ShowEffect(worldPosition, GetEffectByWeaponSubtype(subtype));
    const AudioTypeSound sound = GetSoundByWeaponSubtype(subtype);
    if (sound != AudioTypeSound::None && _audioModule)
        _audioModule->Play(sound);
}

// An override wins over the equipment, even when the overriding subtype is None. Otherwise one of
// the current weapons is drawn and its config row gives the subtype; a missing save, weapon,
// config or row gives None.
CardWeaponSubtype EffectsManager::CurrentHitSubtype() const
{
    if (_isHitOverride)
        return _overrideSubtype;
    const auto* record = _playerCards ? _playerCards->GetPlayerCardsSaveData() : nullptr;
    if (record == nullptr || !record->EquipmentSaveData)
        return CardWeaponSubtype::None;
    const auto weapons =
        SaveLoadLogic::EquipmentSaveDataExtensions::GetCurrentWeapon(*record->EquipmentSaveData);
    if (weapons.empty())
        return CardWeaponSubtype::None;
    const auto& weapon = weapons[static_cast<size_t>(
        Utils::RandomUtils::RandomInt(0, static_cast<int>(weapons.size()), true))];
    const auto* row = weapon && _cardsConfig
                          ? _cardsConfig->GetCardConfig<Storages::Datas::CardWeaponConfigData>(
                                GlobalEnums::CardType::Weapon, weapon->CardId)
                          : nullptr;
    return row ? row->subtype : CardWeaponSubtype::None;
}

// Several subtypes share one effect: an axe hits like a sword and a mace like a hammer. Unlisted
// subtypes, None among them, still get the plain hit.
EffectType EffectsManager::GetEffectByWeaponSubtype(CardWeaponSubtype subtype)
{
    switch (subtype)
    {
    case CardWeaponSubtype::Sword:
    case CardWeaponSubtype::Axe:
        return EffectType::HitSword;
    case CardWeaponSubtype::Bow:
        return EffectType::HitBow;
    case CardWeaponSubtype::Staff:
        return EffectType::HitStaff;
    case CardWeaponSubtype::Hammer:
    case CardWeaponSubtype::Mace:
        return EffectType::HitHammer;
    default:
        return EffectType::HitNone;
    }
}

// Differs from the effect mapping in that the mace has its own sound, and an unlisted subtype
// gives None, for which the caller plays nothing.
AudioTypeSound EffectsManager::GetSoundByWeaponSubtype(CardWeaponSubtype subtype)
{
    switch (subtype)
    {
    case CardWeaponSubtype::Sword:
    case CardWeaponSubtype::Axe:
        return AudioTypeSound::HitSword;
    case CardWeaponSubtype::Bow:
        return AudioTypeSound::HitBow;
    case CardWeaponSubtype::Staff:
        return AudioTypeSound::HitStaff;
    case CardWeaponSubtype::Hammer:
        return AudioTypeSound::HitHammer;
    case CardWeaponSubtype::Mace:
        return AudioTypeSound::HitMace;
    default:
        return AudioTypeSound::None;
    }
}

// Makes a new instance under the manager's object and returns it before it is placed or shown.
// Null means that it could not be made; exceptions pass through to ShowEffectAsync, which logs
// them.
Engine::Task<EffectBase*> EffectsManager::SpawnEffect(EffectType effectType)
{
    if (_effectsLibrary == nullptr || _diContainer == nullptr || _catalog == nullptr)
    {
        Engine::Log::Error("The effects manager has no effect library; {} is not shown",
                           GlobalEnums::ToString(effectType));
        co_return nullptr;
    }
    const auto* build = co_await _effectsLibrary->GetEffect<EffectTemplate>(effectType);
    if (build == nullptr)
        co_return nullptr;
    Engine::TemplateInstantiator instantiator(*_catalog, *_diContainer);
    Engine::GameObject& created = instantiator.Instantiate(*build, Object());
    auto* effect = created.GetComponent<EffectBase>();
    if (effect == nullptr)
    {
        Engine::Log::Error("The effect template of {} has no effect component",
                           GlobalEnums::ToString(effectType));
        // Without an effect component the object could be neither shown nor tracked, so it is
        // removed rather than left under the manager.
        GetScene().Destroy(created);
        co_return nullptr;
    }
    effect->EffectType = effectType;
    co_return effect;
}

// Only these two types bring a sound of their own here. Weapon hits get theirs in
// ShowHitEffectByWeapon.
void EffectsManager::TryPlaySoundByEffectType(EffectType effectType)
{
    if (_audioModule == nullptr)
        return;
    if (effectType == EffectType::SpellFireball)
        _audioModule->Play(AudioTypeSound::Explosion);
    else if (effectType == EffectType::PotionHeal)
        _audioModule->Play(AudioTypeSound::Heal);
}

std::optional<Engine::Vec2> EffectsManager::TargetPosition(AnimationTargetType target)
{
    AnimationTarget* spot = _animationTargetsManager ? _animationTargetsManager->GetTarget(target) : nullptr;
    if (spot == nullptr)
    {
        WarnMissingTarget(target);
        return std::nullopt;
    }
    return spot->Position();
}

Engine::Vec2 EffectsManager::SceneOffset(Engine::Vec2 sceneUnits) const
{
    // Scene units have y pointing up and the canvas has it pointing down, hence the minus sign:
    // {1, 2} becomes {SceneUnit, -2 * SceneUnit} before the world matrix is applied. It is applied
    // as to a vector, because this is an offset and not a position.
    return Transform().WorldMatrix().ApplyVector({sceneUnits.X * SceneUnit, -sceneUnits.Y * SceneUnit});
}

// Handles that no longer hold an effect are left out, so the result may be shorter than the number
// ever made. The raw pointers should be used at once and not stored.
std::vector<EffectBase*> EffectsManager::SpawnedEffects(EffectType effectType) const
{
    std::vector<EffectBase*> result;
    if (auto found = _spawnedEffects.find(effectType); found != _spawnedEffects.end())
        for (const auto& effect : found->second)
            if (effect)
                result.push_back(effect.Get());
    return result;
}

bool EffectsManager::IsShowInProgress(EffectType effectType) const
{
    return _currentAddEffectTypes.count(effectType) != 0;
}

// Idle means that the effect's own object is switched off; the state of its parents does not
// count. The earliest made instance that is idle is taken, and null tells the caller to make a new
// one.
EffectBase* EffectsManager::FirstIdle(EffectType effectType) const
{
    auto found = _spawnedEffects.find(effectType);
    if (found == _spawnedEffects.end())
        return nullptr;
    for (const auto& effect : found->second)
        if (effect && !effect->Object().ActiveSelf())
            return effect.Get();
    return nullptr;
}

void EffectsManager::WarnMissingTarget(AnimationTargetType target)
{
    // The insert succeeds only the first time, so a target that stays missing is reported once per
    // manager and does not flood the log.
    if (_warnedTargets.insert(target).second)
        Engine::Log::Warning(
            "No animation target of type {} is registered; its effects and flights are not shown",
            GlobalEnums::ToString(target));
}

} // namespace Cindervault::GameLogic::Effects
