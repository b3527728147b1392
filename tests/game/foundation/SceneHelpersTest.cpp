/*
 * Exercises two small static helpers against a real scene: one switches a component's object on or
 * off, the other turns the pointer position into a world position. The first must reject a
 * reference with no live component behind it. The second works through callbacks held in static
 * state, so its test sets them before each step and clears them at the end.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/foundation/CameraHelper.h"
#include "game/foundation/ComponentExtensions.h"

#include <gtest/gtest.h>

using namespace Cindervault::Utils;

namespace
{

// Has no behaviour of its own, so what the tests observe comes from the object it sits on.
class Marker : public Engine::Component
{
};

TEST(ComponentExtensionsTest, SetsTheObjectsStateAndChains)
{
    Engine::Scene scene;
    auto& marker = scene.CreateObject("marked").AddComponent<Marker>();
    Marker& returned = ComponentExtensions::SetActive(&marker, false);
    EXPECT_EQ(&returned, &marker);
    EXPECT_FALSE(marker.Object().ActiveSelf());
    ComponentExtensions::SetActive(&marker, true);
    EXPECT_TRUE(marker.Object().ActiveSelf());
}

TEST(ComponentExtensionsTest, RefusesAMissingOrDestroyedComponent)
{
    Engine::Scene scene;
    auto& object = scene.CreateObject("doomed");
    Engine::Ref<Marker> marker(&object.AddComponent<Marker>());
    // Destruction takes two steps: the request, then the processing of pending requests. After
    // both, the reference held here points at a component that is gone.
    scene.Destroy(*marker);
    scene.ProcessDestroyed();

    // Covers a reference that was never set and one whose component has been destroyed; both must
    // raise the same error.
    for (const Engine::Ref<Marker>& component : {Engine::Ref<Marker>(), marker})
    {
        try
        {
            ComponentExtensions::SetActive(component, true);
            FAIL() << "accepted a component that is not there";
        }
        catch (const MissingArgumentError& error)
        {
            EXPECT_EQ(error.Argument(), "component");
            EXPECT_NE(std::string(error.what()).find("You're trying to work with null-oject."),
                      std::string::npos);
        }
    }
}

TEST(CameraHelperTest, PointerPositionGoesThroughTheCameraWithZeroDepth)
{
    // With no callbacks the helper logs an error and returns the zero vector, so a caller still
    // gets a usable value.
    CameraHelper::Initialize({});
    Engine::LogCapture log;
    EXPECT_EQ(CameraHelper::GetClickWorldPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no camera"));

    // A pointer source without a camera conversion passes the coordinates through unchanged.
    CameraHelper::Initialize({[] { return Engine::Vec2{120, 340}; }, {}});
    EXPECT_EQ(CameraHelper::GetClickWorldPosition(), (Vector3{120, 340, 0}));

    CameraHelper::Initialize({[] {
                                  return Engine::Vec2{120, 340};
                              },
                              [](Engine::Vec2 p) {
                                  return Engine::Vec2{p.X / 2, p.Y / 2};
                              }});
    EXPECT_EQ(CameraHelper::GetClickWorldPosition(), (Vector3{60, 170, 0}));
    // Clears the static callbacks so that the lambdas set here do not reach later tests.
    CameraHelper::Initialize({});
}

} // namespace
