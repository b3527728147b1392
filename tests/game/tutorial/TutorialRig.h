/*
 * Builds a working tutorial engine for each test: signals are declared, the fakes and stores
 * bound, the shipped assets and settings loaded, and then the manager and its condition controller
 * created from them. Construction stops short of Initialize(), so a test can first fill the
 * profile or queue tutorials of its own. Tests supply steps through FakeTutorial and completed
 * types through FakeProfile, and place targets under Root beside the Layer that receives the
 * overlays. Field order matters, since several initialisers use fields declared above them.
 */
#pragma once

#include "game/ui/UiTestSupport.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/conditions/TutorialRunConditionController.h"
#include "game/tutorial/objects/TutorialObjectsCatalogue.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace TutorialTests
{

namespace Tut = Cindervault::Tutorial;
namespace Events = Cindervault::GameEvents;
using Tut::TutorialType;

// The player's record as the tutorials read it: only the completed list matters.
class FakeProfile : public Cindervault::SaveLoadLogic::IProfileSaveDataHolder
{
public:
    // The list is optional in the save data; creating it empty here is what makes the later
    // dereferences valid.
    FakeProfile() { Data.CompletedTutorials.emplace(); }
    const Cindervault::SaveLoadLogic::ProfileSaveData* GetProfileSaveData() const override { return &Data; }
    void Complete(TutorialType type) { Data.CompletedTutorials->push_back(type); }
    // Covers the values 1 to 9 inclusive. The bound is fixed, so a type numbered 10 would stay
    // incomplete until it is raised.
    void CompleteAllLive()
    {
        for (int t = 1; t <= 9; ++t)
            Complete(static_cast<TutorialType>(t));
    }
    Cindervault::SaveLoadLogic::ProfileSaveData Data;
};

// A tutorial whose steps the test writes.
class FakeTutorial : public Tut::ITutorial
{
public:
    explicit FakeTutorial(std::function<Tut::TutorialSteps()> steps = {}) : Steps(std::move(steps)) {}
    void Configure() override { ++Configured; }
    // The function is called afresh each time: steps made inside it are new objects on every call,
    // while captured ones are shared. With no function set, the tutorial has no steps.
    Tut::TutorialSteps GetSteps() override { return Steps ? Steps() : Tut::TutorialSteps{}; }
    std::function<Tut::TutorialSteps()> Steps;
    int Configured = 0;
};

// The tutorial engine over the shipped tutorial data and overlay templates, a fake profile and a real
// preference store, on virtual time.
class TutorialRig : public UiTests::UiFixture
{
protected:
    TutorialRig()
    {
        Bus.DeclareSignal<Events::TutorialStartConditionSignal>();
        Bus.DeclareSignal<Events::TutorialCompletedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::TutorialFlowPointReachedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::RoomLoadedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::RoomStartedLoadingSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::RoomChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LevelLoadedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::WindowShowSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::WindowHideSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::PlayerDeathSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::MonsterDeathSignal>().OptionalSubscriber();
        Container.BindInstance(Profile).As<Cindervault::SaveLoadLogic::IProfileSaveDataHolder>();
        Container.BindInstance(Prefs);
        Container.BindInstance(Targets);
        // The shipped pictures, so the overlays are built as the game builds them.
        Catalog.LoadFolder(TestSupport::SourceDir() / "assets");
        // The result of TryLoad is dereferenced unchecked, which relies on RootKey's initialiser
        // having set the resource root before this body runs.
        Settings = std::make_shared<const Tut::TutorialSettings>(Tut::TutorialSettings::Parse(
            *Engine::TextResources::TryLoad(Tut::TutorialSettings::ResourceName), "tutorial.json"));
        // Registered before the manager is built, because the manager's overlay container is given
        // this same catalogue.
        Tut::TutorialObjectsCatalogue::Register(Catalog, Settings);
        Manager = std::make_shared<Tut::TutorialManager>(
            Tut::TutorialDataContainer(Settings->Tutorials),
            Tut::TutorialContextDataContainer(Settings->Overlays, &Catalog));
        // Bound before the controller is resolved, so the manager is available to it from the
        // container.
        Container.BindInstance(Manager);
        Container.Bind<Tut::TutorialRunConditionController>();
        Manager->Inject(Container);
        // A non-owning pointer to the container's instance, kept so that tests can inspect its
        // conditions.
        Controller = &Container.Resolve<Tut::TutorialRunConditionController>();
        Layer.Transform().Stretch();
    }

    // Returns a string only so that a field initialiser can call it; the work is the side effect
    // on the global resource root.
    static std::string AssetsRoot()
    {
        Engine::TextResources::SetRoot(std::string(CV_SOURCE_DIR) + "/assets");
        return {};
    }

    // Kept out of the constructor because the profile is read here: completions meant to affect
    // the conditions must be added earlier.
    void Initialize()
    {
        Start(Manager->Initialize(Layer));
        Frame();
    }

    // A child placed by its top-left corner and size.
    static Engine::GameObject& Box(Engine::GameObject& parent, const char* name, Engine::RectF r)
    {
        Engine::GameObject& o = parent.CreateChild(name);
        auto& t = o.Transform();
        // With anchors and pivot all at zero, the position is the box's own corner in its parent:
        // {100, 100, 200, 200} spans 100 to 300 on both axes.
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({r.X, r.Y});
        t.SetSizeDelta({r.W, r.H});
        return o;
    }

    Engine::GameObject& TargetBox(const char* name, Tut::TutorialTargetType tag, Engine::RectF rect)
    {
        Engine::GameObject& box = Box(Root, name, rect);
        auto& target = box.AddComponent<Tut::TutorialTargetRectTransform>(tag);
        // Adding the component by hand does not go through the container, so its dependencies are
        // injected as a separate step.
        Container.Inject(target);
        return box;
    }

    // Must stay the first field: its initialiser sets the resource root before the others are
    // built.
    std::string RootKey = AssetsRoot();
    TestSupport::TempDir Dir;
    // Declared after Dir, so it is built inside the existing folder and destroyed before that
    // folder's owner.
    Engine::Prefs Prefs{Dir.Path() / "prefs.db"};
    FakeProfile Profile;
    Tut::TutorialTargetsManager Targets;
    std::shared_ptr<const Tut::TutorialSettings> Settings;
    std::shared_ptr<Tut::TutorialManager> Manager;
    Tut::TutorialRunConditionController* Controller = nullptr;
    // Root, its canvas and Layer are built in this order, each of the later two from Root.
    Engine::GameObject& Root = Scene.CreateObject("UiRoot");
    Engine::Canvas& RootCanvas = Root.AddComponent<Engine::Canvas>();
    Engine::GameObject& Layer = Root.CreateChild("Tutorial");
};

} // namespace TutorialTests
