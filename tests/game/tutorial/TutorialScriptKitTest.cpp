// The script kit's pieces that decide what a tutorial does when the scene is not as it expects.
#include "game/tutorial/scripts/TutorialScriptKit.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"

#include <gtest/gtest.h>

namespace
{

namespace Tut = Cindervault::Tutorial;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;

// The container is empty, so both searches must fail. A failed search returns null and logs an
// error instead of throwing, and the last argument is the step number that appears in the message.
TEST(TutorialScriptKitTest, ACardAStepExpectsAndLacksIsAnErrorNamingTheTutorialTheStepAndTheCard)
{
    Engine::LogCapture log;
    Engine::Container container;
    Tut::TutorialScriptKit kit;
    kit.Inject(container, "FirstBattleTutorial");
    EXPECT_EQ(kit.FindCard(DropZoneType::Backpack, CardType::Armor, 200487, 21), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "[Tutorial] FirstBattleTutorial step 21: no Armor card 200487 in the Backpack zone"));
    // The id is printed as given, even when it is negative.
    EXPECT_EQ(kit.FindCard(DropZoneType::Pouch, CardType::Potion, -1, 10), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "step 10: no Potion card -1 in the Pouch zone"));
}

// The target is marked on the parent while the button sits on its child, so the click has to
// search below the marked object.
TEST(TutorialScriptKitTest, AClickReachesAButtonThatTakesNoTapsAndAMissingOneIsLeftAlone)
{
    Engine::Scene scene;
    Engine::GameObject& root = scene.CreateObject("Tab");
    Engine::GameObject& face = root.CreateChild("Closed");
    auto& button = face.AddComponent<Engine::Button>();
    // Makes the button refuse ordinary taps; the scripted click is expected to reach its listeners
    // all the same.
    button.SetInteractable(false);
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    Tut::TutorialTarget* target = Tut::TutorialScriptKit::MarkAsTarget(root);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Tut::TutorialScriptKit::MarkAsTarget(root), target) << "marked once";
    Tut::TutorialScriptKit::ClickFirstButtonIn(target);
    EXPECT_EQ(clicks, 1) << "a locked-looking button still answers the script";
    // Null is accepted by both click helpers and does nothing, so the count stays at 1.
    Tut::TutorialScriptKit::ClickFirstButtonIn(nullptr);
    Tut::TutorialScriptKit::Click(nullptr);
    EXPECT_EQ(clicks, 1);
}

} // namespace
