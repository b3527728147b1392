// Game logic of one frame while a tutorial shows its most at once: a finger following its target, a mask,
// three arrows and a wait for a signal (follow passes, pointer animations, the polled waits).
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TextResources.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/objects/TutorialObjectsCatalogue.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/tutorial/steps/TutorialStepWaitForSignal.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <benchmark/benchmark.h>

namespace
{

namespace Tut = Cindervault::Tutorial;
using Tut::TutorialTargetType;

// Member order matters here. The scheduler and the tween manager take the clock by reference, so
// it comes first, and the scopes are in place before the constructor body uses
// Scheduler::Current(). On destruction the steps and the manager go before the scene, the
// container and the bus they were given.
struct BusyTutorialFrame
{
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Scheduler{Clock};
    Engine::Scheduler::Scope SchedulerScope{Scheduler};
    Engine::TweenManager Tweens{Clock};
    Engine::TweenManager::Scope TweenScope{Tweens};
    Engine::SignalBus Bus;
    Engine::AssetCatalog Catalog;
    Engine::Container Container;
    Engine::Scene Scene;
    Tut::TutorialTargetsManager Targets;
    std::shared_ptr<Tut::TutorialManager> Manager;
    std::shared_ptr<Tut::TutorialRunState> Run = std::make_shared<Tut::TutorialRunState>();
    std::vector<Tut::TutorialStepPtr> Steps;

    BusyTutorialFrame()
    {
        // A virtual step of 1/60 s keeps the animations independent of how fast the bench runs its
        // frames.
        Clock.SetVirtual(true, 1.0 / 60);
        // Nothing in this bench fires the signal, so the step that waits for it stays pending for
        // the whole run.
        Bus.DeclareSignal<Cindervault::GameEvents::MonsterDeathSignal>().OptionalSubscriber();
        // The bindings must precede the Inject calls on the manager and the targets below, which
        // draw on this container.
        Container.BindInstance(Bus);
        Container.BindInstance(Targets);
        Engine::TextResources::SetRoot(std::string(CV_SOURCE_DIR) + "/assets");
        Catalog.LoadFolder(std::string(CV_SOURCE_DIR) + "/assets");
        auto settings = std::make_shared<const Tut::TutorialSettings>(Tut::TutorialSettings::Load());
        Tut::TutorialObjectsCatalogue::Register(Catalog, settings);
        Manager = std::make_shared<Tut::TutorialManager>(
            Tut::TutorialDataContainer(settings->Tutorials),
            Tut::TutorialContextDataContainer(settings->Overlays, &Catalog));
        Manager->Inject(Container);
        auto& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>().SetScreenSize({1080, 1920});
        auto& layer = root.CreateChild("Tutorial");
        layer.Transform().Stretch();
        Engine::Scheduler::Current().Start(Manager->Initialize(layer));

        const TutorialTargetType tags[] = {TutorialTargetType::HpBar, TutorialTargetType::MpBar,
                                           TutorialTargetType::EpBar, TutorialTargetType::Pouch};
        std::vector<Tut::TutorialTarget*> targets;
        // The boxes sit at y = 90, 390, 690 and 990, each 60 high, so they do not overlap. Each
        // target takes the tag at its own index.
        for (int i = 0; i < 4; ++i)
        {
            auto& box = root.CreateChild("Target");
            box.Transform().SetAnchors({0, 0}, {0, 0});
            box.Transform().SetAnchoredPosition({240, 90.f + i * 300});
            box.Transform().SetSizeDelta({400, 60});
            auto& target = box.AddComponent<Tut::TutorialTargetRectTransform>(tags[i]);
            Container.Inject(target);
            targets.push_back(&target);
        }
        std::vector<Tut::TutorialObjectArrowPointer*> arrows;
        // The manager and the output vector are passed as parameters, not captured: the closure is
        // a temporary that dies with this statement, while parameters live in the coroutine's
        // frame. The loop below indexes arrows straight away, so the request has to finish within
        // Start, not on a later tick.
        Engine::Scheduler::Current().Start(
            [](Tut::TutorialManager& manager,
               std::vector<Tut::TutorialObjectArrowPointer*>& out) -> Engine::Task<void> {
                out = co_await manager.GetTutorialObjects<Tut::TutorialObjectArrowPointer>(3);
            }(*Manager, arrows));
        for (int i = 0; i < 3; ++i)
            Steps.push_back(std::make_shared<Tut::TutorialStepArrowPointer>(targets[i], arrows[i])
                                ->SetArrowAlign(Cindervault::GlobalEnums::DirectionType::Right));
        // The finger and the mask share the fourth target; the first three belong to the arrows.
        Steps.push_back(std::make_shared<Tut::TutorialStepFingerPointer>(
            targets[3], Manager->GetTutorialObject<Tut::TutorialObjectFingerPointer>()));
        Steps.push_back(std::make_shared<Tut::TutorialStepMask>(
            targets[3], Manager->GetTutorialObject<Tut::TutorialObjectMask>()));
        Steps.push_back(
            std::make_shared<Tut::TutorialStepWaitForSignal<Cindervault::GameEvents::MonsterDeathSignal>>(
                &Bus));
        for (const auto& step : Steps)
        {
            // The shared run state is attached before the step starts, so the stop flag set in the
            // destructor reaches every step through one object.
            step->AttachRun(Run);
            step->Initialize();
            Engine::Scheduler::Current().Start(Tut::TutorialStep::Run(step));
        }
        // Sixty frames, one second at the 1/60 step, pass before timing, which keeps the steps'
        // start out of the result.
        for (int i = 0; i < 60; ++i)
            Frame();
    }
    // The extra frame after the flag gives the running steps a tick in which to see it while the
    // scene, the manager and the targets still exist.
    ~BusyTutorialFrame()
    {
        Run->IsStopped = true;
        Frame();
    }

    // One frame in a fixed order: the clock moves first so that tasks, tweens and components work
    // with the same new time, and destroyed objects are cleared last, after the scene's update.
    void Frame()
    {
        Clock.Advance(0);
        Scheduler.Tick();
        Tweens.Update(Clock);
        Scene.Update(static_cast<float>(Clock.DeltaTime()));
        Scene.ProcessDestroyed();
    }
};

// The set-up and the warm-up happen in the constructor, before the loop, so one iteration is
// exactly one Frame().
void BM_TutorialFrameWithFingerMaskArrowsAndWait(benchmark::State& state)
{
    BusyTutorialFrame frame;
    for (auto _ : state)
        frame.Frame();
}
BENCHMARK(BM_TutorialFrameWithFingerMaskArrowsAndWait);

} // namespace
