/*
 * Pins the order in which a scene calls component hooks, and when destroyed objects really go
 * away. A recording component appends each hook to a log shared with the fixture, and the tests
 * compare that log with the expected sequence after activating, disabling, reordering or
 * destroying things. Destruction takes two steps: Destroy marks the target, which keeps working,
 * and ProcessDestroyed runs the last hooks and frees it. A second component runs a given function
 * in its Update, to change the scene while a pass is under way.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Records every hook with its object's name, so tests can read the exact order.
class Recorder : public Component
{
public:
    // Keeps a reference to the log, which must therefore outlive the component.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the owner's name at the moment of the call, so even in OnDestroy the object must still
    // be intact.
    void Note(const char* hook) { _log.push_back(Object().Name() + "." + hook); }
    std::vector<std::string>& _log;
};

// Runs game code in its Update: what an earlier component may do to later ones in the same pass.
class Hook : public Component
{
public:
    explicit Hook(std::function<void()> onUpdate) : _onUpdate(std::move(onUpdate)) {}

protected:
    void Update(float) override { _onUpdate(); }

private:
    std::function<void()> _onUpdate;
};

using Calls = std::vector<std::string>;

class SceneLifecycle : public ::testing::Test
{
protected:
    Calls log; // declared first so it outlives the scene, whose teardown still records
    Scene scene;
};

} // namespace

TEST_F(SceneLifecycle, StartRunsOnceBeforeTheFirstUpdateAfterActivation)
{
    GameObject& parent = scene.CreateObject("p");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("c");
    // Awake runs on adding the component, whatever the active state; OnEnable waits for the
    // parent.
    child.AddComponent<Recorder>(log);
    EXPECT_EQ(log, (Calls{"c.Awake"})) << "an object under an inactive parent is not enabled";

    scene.Update(0.1f);
    EXPECT_EQ(log, (Calls{"c.Awake"})) << "inactive components neither start nor update";

    parent.SetActive(true);
    scene.Update(0.1f);
    // Switching off and on again repeats OnDisable and OnEnable, but Start is not run a second
    // time.
    parent.SetActive(false);
    parent.SetActive(true);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnEnable",
                          "c.Update"}));
}

TEST_F(SceneLifecycle, ParentToggleReachesOnlyChildrenThatAreActiveThemselves)
{
    GameObject& root = scene.CreateObject("root");
    GameObject& on = root.CreateChild("on");
    GameObject& off = root.CreateChild("off");
    off.SetActive(false);
    on.AddComponent<Recorder>(log);
    off.AddComponent<Recorder>(log);
    // Drops the Awake and OnEnable entries from the setup, so that only the toggle is compared.
    log.clear();

    root.SetActive(false);
    EXPECT_FALSE(on.ActiveInHierarchy());
    EXPECT_TRUE(on.ActiveSelf());
    root.SetActive(true);
    // off was inactive before and after, so nothing changed for it and it gets no hooks.
    EXPECT_EQ(log, (Calls{"on.OnDisable", "on.OnEnable"}));

    off.SetActive(true);
    EXPECT_EQ(log.back(), "off.OnEnable");
}

TEST_F(SceneLifecycle, DisabledComponentGetsHooksOnlyForItsOwnFlag)
{
    GameObject& o = scene.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(log);
    r.SetEnabled(false);
    // The component is already disabled, so toggling its object adds nothing to the log.
    o.SetActive(false);
    o.SetActive(true);
    scene.Update(0);
    EXPECT_EQ(log, (Calls{"o.Awake", "o.OnEnable", "o.OnDisable"}));
    r.SetEnabled(true);
    scene.Update(0);
    // Start was held back by the disabled flag and runs just before the first Update after
    // enabling.
    EXPECT_EQ(log, (Calls{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable", "o.Start", "o.Update"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredAndExpiresRefsAndTokens)
{
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = parent.CreateChild("c");
    auto& recorder = child.AddComponent<Recorder>(log);
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> componentRef(recorder);
    // A weak pointer shows the end of the object's life without prolonging it.
    std::weak_ptr<const void> token = child.LifetimeToken();
    log.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    EXPECT_TRUE(parent.IsDestroying());
    scene.Update(0);
    // A marked object still takes part in the frame, and even has its Start run.
    EXPECT_EQ(log, (Calls{"c.Start", "c.Update"}));

    // Only the parent was marked, yet the child's hooks run and it is freed too. From here on
    // parent, child and recorder are dangling references, so the checks use only refs, the token
    // and the scene.
    scene.ProcessDestroyed();
    EXPECT_EQ(log, (Calls{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_TRUE(token.expired());
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneLifecycle, DestroyingAComponentLeavesTheObject)
{
    GameObject& o = scene.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(log);
    std::weak_ptr<const void> token = r.LifetimeToken();
    scene.Destroy(r);
    // Until ProcessDestroyed runs, lookups still find the marked component. Afterwards r dangles
    // and must not be used.
    EXPECT_EQ(o.GetComponent<Recorder>(), &r);
    scene.ProcessDestroyed();
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "o.OnDestroy");
}

TEST_F(SceneLifecycle, UpdateRunsInHierarchyOrder)
{
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    GameObject& a1 = a.CreateChild("a1");
    // Added in an order unlike the hierarchy, so a scene that ran components in order of creation
    // would fail.
    b.AddComponent<Recorder>(log);
    a1.AddComponent<Recorder>(log);
    a.AddComponent<Recorder>(log);
    log.clear();
    b.SetAsFirstSibling();
    scene.Update(0);
    // All the Starts come before the first Update, and both passes visit a parent before its
    // children.
    EXPECT_EQ(log, (Calls{"b.Start", "a.Start", "a1.Start", "b.Update", "a.Update", "a1.Update"}));
}

TEST_F(SceneLifecycle, AnUpdateSeesWhatEarlierUpdatesOfThePassDid)
{
    GameObject& first = scene.CreateObject("first");
    GameObject& hidden = scene.CreateObject("hidden");
    GameObject& destroyed = scene.CreateObject("destroyed");
    hidden.AddComponent<Recorder>(log);
    destroyed.AddComponent<Recorder>(log);
    // Gets the Starts out of the way, so the next pass logs only what the hook causes.
    scene.Update(0);
    log.clear();
    first.AddComponent<Hook>(
        [&]
        {
            hidden.SetActive(false);
            scene.Destroy(destroyed);
        });
    scene.Update(0);
    EXPECT_EQ(log, (Calls{"hidden.OnDisable", "destroyed.Update"}))
        << "a deactivated object is skipped; a destroyed one works until the end of the frame";

    // Freeing the scene from inside the pass ends the pass: what it had gathered is gone.
    log.clear();
    hidden.SetActive(true);
    GameObject& clearing = scene.CreateObject("clearing");
    // Puts the clearing object at the front, so Clear runs before hidden has had its turn. It also
    // frees the very component whose Update is running.
    clearing.SetAsFirstSibling();
    clearing.AddComponent<Hook>([&] { scene.Clear(); });
    scene.Update(0);
    // A second pass over the emptied scene must find nothing left to call. The object references
    // above are dangling by now, so the checks read only the scene and the log.
    scene.Update(0);
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "hidden.Update"), 0);
}

TEST_F(SceneLifecycle, ComponentLookupInChildrenHonoursInactive)
{
    GameObject& root = scene.CreateObject("root");
    GameObject& hidden = root.CreateChild("hidden");
    GameObject& shown = root.CreateChild("shown");
    hidden.SetActive(false);
    auto& h = hidden.AddComponent<Recorder>(log);
    auto& s = shown.AddComponent<Recorder>(log);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &s);
    // Passing true includes inactive objects, and hidden wins because it is the earlier sibling.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &h);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&h, &s}));
    EXPECT_EQ(root.Find("shown"), &shown);
    // The search upwards begins with the object itself.
    EXPECT_EQ(shown.GetComponentInParent<Recorder>(), &s);
}
