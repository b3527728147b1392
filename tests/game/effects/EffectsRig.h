#pragma once

#include "support/FrameLoop.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectBase.h"
#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/libraries/EffectsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"

#include <memory>
#include <string>

namespace EffectsTesting
{

using namespace Cindervault;
using namespace Cindervault::GameLogic::Effects;
using GlobalEnums::EffectType;

// An effect that stays shown until the test hides it, counting its shows.
class StayingEffect final : public EffectBase
{
public:
    void Show(const IEffectParameters* parameters) override
    {
        ++Shows;
        if (const auto* text = dynamic_cast<const EffectMovingTextParameters*>(parameters))
            LastText = std::make_shared<EffectMovingTextParameters>(*text);
        Object().SetActive(true);
    }
    void Hide() { Object().SetActive(false); }

    int Shows = 0;
    // A copy: the record lives only as long as the show.
    std::shared_ptr<const EffectMovingTextParameters> LastText;
};

// A scene on virtual time with an effects manager over a catalog of effect templates.
struct EffectsRig
{
    EffectsRig()
    {
        Clock.SetVirtual(true);
        Libraries::LibrariesData data;
        data.LoadText(
            R"({"libraries": {"EffectsLibrary": {"_effects": {"patterns": ["template_effect_{0}"]}}}})",
            "effects rig");
        Library = std::make_shared<Libraries::EffectsLibrary>(Catalog, data);
        Container.BindInstance(Catalog);
        Container.BindInstance(Library);
        Container.Bind<AnimationTargetsManager>();
        Utils::ObjectsPoolHelper::SetInstantiateCommand(
            Installers::SceneInjector::MakeInstantiateCommand(Container));
    }
    ~EffectsRig() { Utils::ObjectsPoolHelper::SetInstantiateCommand({}); }
    EffectsRig(const EffectsRig&) = delete;
    EffectsRig& operator=(const EffectsRig&) = delete;

    template <typename T = StayingEffect> void AddTemplate(EffectType type)
    {
        Catalog.RegisterTemplate<EffectsManager::EffectTemplate>(
            "template_effect_" + GlobalEnums::ToString(type),
            [](Engine::GameObject& parent) -> Engine::GameObject&
            {
                auto& object = parent.CreateChild("effect");
                object.AddComponent<T>();
                return object;
            });
    }

    // Made once the test has bound what it needs.
    EffectsManager& Manager()
    {
        if (!_manager)
            UseManager(Scene.CreateObject("EffectsManager").AddComponent<EffectsManager>());
        return *_manager;
    }
    // A manager built elsewhere (the game's own layer), injected from the rig.
    void UseManager(EffectsManager& manager)
    {
        _manager = &manager;
        _manager->Inject(Container);
    }

    template <typename T = StayingEffect> T* Spawned(EffectType type, size_t index)
    {
        auto all = Manager().SpawnedEffects(type);
        return index < all.size() ? dynamic_cast<T*>(all[index]) : nullptr;
    }

    Engine::GameClock Clock;
    Engine::Scheduler Scheduler{Clock};
    Engine::Scheduler::Scope SchedulerScope{Scheduler};
    Engine::TweenManager Tweens{Clock};
    Engine::TweenManager::Scope TweensScope{Tweens};
    Engine::AssetCatalog Catalog;
    std::shared_ptr<Libraries::EffectsLibrary> Library;
    Engine::Container Container;
    // After the container, so it goes first, as the game clears its scene before its services go.
    Engine::Scene Scene;
    TestSupport::FrameLoop Frames = TestSupport::FrameLoop::Of(Clock, Scheduler, &Tweens, &Scene);

private:
    EffectsManager* _manager = nullptr;
};

} // namespace EffectsTesting
