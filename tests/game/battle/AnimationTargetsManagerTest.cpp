/*
 * Checks which spot the targets manager gives back for a type as spots are injected, injected
 * again and destroyed. Spots pairs a container that provides the manager with a scene that holds
 * the spots: Add places and injects one, Destroy removes one completely, and Manager fetches the
 * manager to ask. Spots of one type are told apart by their x position.
 */
#include "game/battle/effects/AnimationTargetsManager.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "game/battle/effects/AnimationTarget.h"

#include <gtest/gtest.h>

#include <vector>

using Cindervault::GameLogic::Effects::AnimationTarget;
using Cindervault::GameLogic::Effects::AnimationTargetsManager;
using Cindervault::GameLogic::Effects::AnimationTargetType;

namespace
{

struct Spots
{
    Spots() { container.Bind<AnimationTargetsManager>(); }

    // A spot of the type at x, injected as a scene object is.
    AnimationTarget& Add(AnimationTargetType type, float x)
    {
        auto& object = scene.CreateObject("spot");
        object.Transform().SetLocalPosition({x, 0});
        auto& target = object.AddComponent<AnimationTarget>(type);
        target.Inject(container);
        return target;
    }

    // Runs both stages of removal, so the reference must not be used afterwards.
    void Destroy(AnimationTarget& target)
    {
        scene.Destroy(target.Object());
        scene.ProcessDestroyed();
    }

    AnimationTargetsManager& Manager() { return container.Resolve<AnimationTargetsManager>(); }

    // Declared before the scene, so the container is still there while the scene and its spots are
    // torn down.
    Engine::Container container;
    Engine::Scene scene;
};

} // namespace

TEST(AnimationTargetsManagerTest, AnswersTheLastLiveSpotOfItsType)
{
    enum class Step
    {
        None,
        DestroyAll,
        DestroyLast,
        InjectFirstAgain
    };
    struct Case
    {
        const char* name;
        int registered; // gold bars at x = 0, 1, ...
        Step step;
        float expectedX; // -1: none
    };
    const Case cases[] = {
        {"never registered: none", 0, Step::None, -1},
        {"the last registered wins", 3, Step::None, 2},
        {"a second injection does not move a spot to the end", 2, Step::InjectFirstAgain, 1},
        {"the last one destroyed: the one before", 3, Step::DestroyLast, 1},
        {"all destroyed: none", 2, Step::DestroyAll, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Spots spots;
        // A spot of another type at x = 50, which no row expects, so an answer that ignored the
        // type would show.
        spots.Add(AnimationTargetType::ExpBar, 50);
        std::vector<AnimationTarget*> gold;
        for (int i = 0; i < c.registered; ++i)
            gold.push_back(&spots.Add(AnimationTargetType::GoldBar, static_cast<float>(i)));
        if (c.step == Step::DestroyLast)
            spots.Destroy(*gold.back());
        if (c.step == Step::DestroyAll)
            for (auto* target : gold)
                spots.Destroy(*target);
        // The spot at x = 0 goes in a second time; had it moved to the end, the answer would be 0
        // and not 1.
        if (c.step == Step::InjectFirstAgain)
            gold.front()->Inject(spots.container);

        AnimationTarget* found = spots.Manager().GetTarget(AnimationTargetType::GoldBar);
        if (c.expectedX < 0)
            EXPECT_EQ(found, nullptr);
        else
        {
            ASSERT_NE(found, nullptr);
            EXPECT_FLOAT_EQ(found->Position().X, c.expectedX);
        }
        ASSERT_NE(spots.Manager().GetTarget(AnimationTargetType::ExpBar), nullptr);
    }
}

TEST(AnimationTargetsManagerTest, IgnoresASpotWhoseObjectIsGoingAwayAndAnswersItsComponents)
{
    Spots spots;
    auto& going = spots.Add(AnimationTargetType::ShopGoldBar, 0);
    // ProcessDestroyed is not called here, so the object is marked but still exists and the
    // reference stays usable. Registering it again must then have no effect.
    spots.scene.Destroy(going.Object());
    spots.Manager().ReleaseAnimationTarget(going);
    spots.Manager().RegisterAnimationTarget(going);
    EXPECT_EQ(spots.Manager().GetTarget(AnimationTargetType::ShopGoldBar), nullptr);

    auto& kept = spots.Add(AnimationTargetType::CrystalsBar, 4);
    EXPECT_EQ(spots.Manager().GetTarget<AnimationTarget>(AnimationTargetType::CrystalsBar), &kept);
}
