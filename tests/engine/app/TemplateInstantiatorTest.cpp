/*
 * Checks that building an object tree from a registered template gives its components their
 * dependencies before they are enabled, then places the tree under the requested parent. The
 * fixture registers a "card" builder that makes a root and one child, each with a component that
 * logs its lifecycle hooks. The tests read that log, the finished hierarchy and the error log.
 */
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace
{

struct Service
{
    std::string Name = "service";
};

// Notes the hooks in the order they come, with whether its dependency was there.
class Needy : public Component
{
public:
    explicit Needy(std::vector<std::string>& calls) : _calls(calls) {}
    // Runs between Awake and OnEnable, as the log shows. The pointer refers to the instance bound
    // in the container, which must outlive this component.
    void Inject(Container& container) override { _service = &container.Resolve<Service>(); }
    Service* Dependency() const { return _service; }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }

private:
    // The suffix is "+" once Inject has run and "-" before it, so "awake-" means the hook came
    // without the dependency.
    void Note(const std::string& hook) { _calls.push_back(hook + (_service ? "+" : "-")); }
    std::vector<std::string>& _calls;
    Service* _service = nullptr;
};

struct TemplateInstantiatorTest : ::testing::Test
{
    std::vector<std::string> calls;
    Service service;
    Container container;
    AssetCatalog catalog;
    Scene scene;
    TemplateInstantiator instantiator{catalog, container};
    GameObject& parent = scene.CreateObject("parent");

    TemplateInstantiatorTest()
    {
        container.BindInstance(service);
        // With a child already there, index 1 shows that the new tree goes last; in an empty
        // parent any placement would give 0.
        parent.CreateChild("existing");
        catalog.RegisterTemplate<GameObject&(GameObject&)>("card",
                                                           [this](GameObject& under) -> GameObject&
                                                           {
                                                               GameObject& root = under.CreateChild("card");
                                                               // An uneven position that differs from the default,
                                                               // so a move between parents that reset or shifted it
                                                               // would show.
                                                               root.Transform().SetAnchoredPosition({12, 34});
                                                               root.AddComponent<Needy>(calls);
                                                               root.CreateChild("art").AddComponent<Needy>(
                                                                   calls);
                                                               return root;
                                                           });
    }
};

TEST_F(TemplateInstantiatorTest, EveryNewComponentHasItsDependenciesBeforeItIsEnabled)
{
    GameObject* card = instantiator.Instantiate("card", parent);
    ASSERT_NE(card, nullptr);
    // Start waits for a scene update, so without this the two "start+" entries would be absent.
    scene.Update(0.016f);
    // Each hook appears twice, for the root and its "art" child. Both are enabled only after both
    // have been woken, so no component becomes active in a half-injected tree.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"awake-", "awake-", "enable+", "enable+", "start+", "start+"}));
    EXPECT_EQ(card->Find("art")->GetComponent<Needy>()->Dependency(), &service);
}

TEST_F(TemplateInstantiatorTest, TheTreeEndsUpLastUnderItsParentWithItsOwnPlacement)
{
    GameObject* card = instantiator.Instantiate("card", parent);
    // Destroyed objects leave the scene only when this runs, and the root count below depends on
    // it.
    scene.ProcessDestroyed();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Parent(), &parent);
    EXPECT_EQ(card->GetSiblingIndex(), 1);
    EXPECT_TRUE(card->ActiveInHierarchy());
    EXPECT_EQ(card->Transform().AnchoredPosition(), (Vec2{12, 34}));
    EXPECT_EQ(scene.Roots().size(), 1u); // the holder it was built under is gone
}

TEST_F(TemplateInstantiatorTest, AnUnknownKeyGivesNothingAndIsLogged)
{
    LogCapture log;
    EXPECT_EQ(instantiator.Instantiate("chest", parent), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'chest'"));
    // Only "existing" is left, so a failed call adds nothing to the parent.
    EXPECT_EQ(parent.ChildCount(), 1u);
}

} // namespace
