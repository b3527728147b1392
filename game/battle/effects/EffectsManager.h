#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/battle/effects/IEffectParameters.h"
#include "game/battle/effects/ParticleAnimationInfo.h"
#include "game/battle/effects/UIFlyingParticle.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/ModuleEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/pools/UIObjectsPool.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Engine
{
class AssetCatalog;
class Container;
} // namespace Engine

namespace Cindervault::Libraries
{
class EffectsLibrary;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::SaveLoadLogic
{
class IPlayerCardsSaveDataHolder;
}

namespace Cindervault::GameLogic::Effects
{

class AnimationTargetsManager;
class EffectBase;

// The one place that shows visual effects: a reused idle instance of the kind or a new one from the effect
// library, placed at a world position (screen pixels) and shown; the flying resource icons; and the hit
// effect and sound of each weapon kind. Effects are children of the manager's object, so they draw where
// it sits in the interface.
class EffectsManager : public Engine::Component, public Installers::ISceneInjectable
{
public:
    using EffectTemplate = Engine::GameObject&(Engine::GameObject& parent);
    using Action = std::function<void()>;

    // Hit effects by weapon use the forced kind instead of the equipped weapon (a scene switch for trying
    // out the hits).
    bool _isHitOverride = false;
    GlobalEnums::CardWeaponSubtype _overrideSubtype = GlobalEnums::CardWeaponSubtype::None;
    // Canvas units of one unit of the battle's effect offsets (x right, y up), for SceneOffset.
    float SceneUnit = 192;

    void Inject(Engine::Container& container) override;
    // The pool of flying icons, made from the template under parent (the manager's object when null).
    void InitParticlesPool(Utils::ObjectTemplate particleTemplate, Engine::GameObject* parent = nullptr);

    // Fire and forget: shows one effect of the type at the world position.
    void ShowEffect(Engine::Vec2 worldPosition, GlobalEnums::EffectType effectType,
                    std::shared_ptr<const IEffectParameters> parameters = nullptr);
    // The same, for a caller that waits until the effect has started (tests, sequences).
    Engine::Task<void> ShowEffectAsync(Engine::Vec2 worldPosition, GlobalEnums::EffectType effectType,
                                       std::shared_ptr<const IEffectParameters> parameters = nullptr);
    // At the registered spot of the target, moved by worldOffset. Without a spot nothing shows, a warning
    // is logged once per target type and false comes back.
    bool ShowEffectAtTarget(AnimationTargetType target, GlobalEnums::EffectType effectType,
                            std::shared_ptr<const IEffectParameters> parameters = nullptr,
                            Engine::Vec2 worldOffset = {});

    // Flies amount icons of the resource at once; completeAction runs once, after all have landed (at once
    // for amount 0). Each icon's own info.CompleteAction runs as that icon lands.
    void ShowFlyingParticle(GlobalEnums::ResourceType resourceType, int amount, ParticleAnimationInfo info,
                            Action completeAction = {});
    // To the registered spot of the target. Without a spot nothing flies, a warning is logged once per
    // target type, and every action still runs (amount times the info's, then completeAction), so what a
    // landing would have done is never lost.
    void ShowFlyingParticleToTarget(GlobalEnums::ResourceType resourceType, int amount,
                                    Engine::Vec2 startPosition, AnimationTargetType target, float interval,
                                    Action particleAction, Action completeAction);

    // The equipped weapon's hit (one of them at random when both hands hold one) with its sound; a bare
    // hand shows HitNone without a sound.
    void ShowHitEffectByWeapon(Engine::Vec2 worldPosition);
    static GlobalEnums::EffectType GetEffectByWeaponSubtype(GlobalEnums::CardWeaponSubtype subtype);
    // None for a kind without a hit sound.
    static Utils::Modules::AudioTypeSound GetSoundByWeaponSubtype(GlobalEnums::CardWeaponSubtype subtype);
    // The weapon kind hit effects use now: the override, or a random equipped weapon's; None bare-handed.
    GlobalEnums::CardWeaponSubtype CurrentHitSubtype() const;

    // A new instance of the type from the library under the manager, with its services filled; null (the
    // library logs it) when the type has no template.
    Engine::Task<EffectBase*> SpawnEffect(GlobalEnums::EffectType effectType);
    // The sound some effect types bring: SpellFireball an explosion, PotionHeal a heal.
    void TryPlaySoundByEffectType(GlobalEnums::EffectType effectType);

    // The world position of the target's registered spot; none (warned once per type) without one.
    std::optional<Engine::Vec2> TargetPosition(AnimationTargetType target);
    // An offset given in effect units (x right, y up) as a world vector (screen pixels, y down).
    Engine::Vec2 SceneOffset(Engine::Vec2 sceneUnits) const;

    // Every instance made so far of the type, in creation order.
    std::vector<EffectBase*> SpawnedEffects(GlobalEnums::EffectType effectType) const;
    bool IsShowInProgress(GlobalEnums::EffectType effectType) const;
    Utils::UIObjectsPool<UIFlyingParticle>& ParticlesPool() { return _particlesPool; }

private:
    EffectBase* FirstIdle(GlobalEnums::EffectType effectType) const;
    void WarnMissingTarget(AnimationTargetType target);

    Utils::UIObjectsPool<UIFlyingParticle> _particlesPool;
    std::map<GlobalEnums::EffectType, std::vector<Engine::Ref<EffectBase>>> _spawnedEffects;
    // A mark per type whose show is under way, cleared however the show ends.
    std::set<GlobalEnums::EffectType> _currentAddEffectTypes;
    std::set<AnimationTargetType> _warnedTargets;

    Libraries::EffectsLibrary* _effectsLibrary = nullptr;
    Engine::Container* _diContainer = nullptr;
    Engine::AssetCatalog* _catalog = nullptr;
    // The hero's equipment, read through the card record's holder (the player's cards).
    const SaveLoadLogic::IPlayerCardsSaveDataHolder* _playerCards = nullptr;
    Storages::CardsConfigStorage* _cardsConfig = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
    AnimationTargetsManager* _animationTargetsManager = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
