/*
 * Checks cubic Bezier curves by hand-computed points, and the tween helpers that move a transform
 * along a curve or fade interface components. The curve tests need no scene; the random one
 * replays the generator's draws from the same seed to predict the control points. The tween tests
 * share a fixture whose scopes make its own clock and tween manager current, so a helper called
 * without a manager still lands in the one that Step updates. Step takes scaled and unscaled time
 * separately, which lets a test pause the game while the tweens run on.
 */
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/BezierCurve.h"
#include "game/foundation/DoTweenExtensions.h"

#include <gtest/gtest.h>

using namespace Cindervault::Utils;

namespace
{

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

TEST(BezierCurveTest, PointsFollowTheCubicFormula)
{
    const BezierCurve curve({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 4});
    struct Case
    {
        float Time;
        Vector3 Expected;
    };
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so y = 3.75 + 3.75 = 7.5. At 2 they are -1, 6,
    // -12 and 8, so x = -120 + 80 = -40.
    const Case cases[] = {
        {0.0f, {0, 0, 0}}, {1.0f, {10, 0, 4}}, {0.5f, {5, 7.5f, 0.5f}}, {2.0f, {-40, -60, 32}}, // not clamped
    };
    for (const auto& c : cases)
        ExpectNear(curve.CalculatePoint(c.Time), c.Expected);
}

// The swing-back point sits behind the start, against the direction of travel, plus its random scatter.
TEST(BezierCurveTest, RandomCurveSwingsBackFromTheStart)
{
    // These draws must keep the order used inside the generator: circle, range, circle, range.
    // Swapping two of them would predict other scatter from the same seed.
    Engine::Random::Seed(5);
    const Engine::Vec2 c1 = Engine::Random::InsideUnitCircle();
    const float r1 = Engine::Random::Range(-3.0f, 3.0f);
    const Engine::Vec2 c2 = Engine::Random::InsideUnitCircle();
    const float r2 = Engine::Random::Range(-3.0f, 3.0f);

    Engine::Random::Seed(5);
    const auto curve = BezierCurve::GenerateRandomCurveWithBackOffset({0, 0, 0}, {100, 0, 0}, 3, 20);
    EXPECT_EQ(curve.Point0(), (Vector3{0, 0, 0}));
    // The start is pushed back 20 against the travel along x, giving -20, and the third point sits
    // at the midpoint, 50; each then gets its own scatter of up to 3.
    ExpectNear(curve.Point1(), {-20 + c1.X * r1, c1.Y * r1, 0});
    ExpectNear(curve.Point2(), {50 + c2.X * r2, c2.Y * r2, 0});
    EXPECT_EQ(curve.Point3(), (Vector3{100, 0, 0}));

    Engine::Random::Seed(5);
    const auto still = BezierCurve::GenerateRandomCurveWithBackOffset({7, 7, 0}, {7, 7, 0}, 3, 20);
    // No direction to swing back along: only the scatter remains.
    ExpectNear(still.Point1(), {7 + c1.X * r1, 7 + c1.Y * r1, 0});
}

class TweenExtensionsTest : public ::testing::Test
{
protected:
    void Step(int frames, double scaled, double unscaled)
    {
        for (int i = 0; i < frames; ++i)
        {
            _clock.Advance(0);
            _tweens.Update(scaled, unscaled);
        }
    }

    // Declaration order matters: the scopes and the manager refer to members above them, and
    // destruction in reverse order ends each scope before its target goes.
    Engine::GameClock _clock;
    Engine::GameClock::Scope _clockScope{_clock};
    Engine::TweenManager _tweens{_clock};
    Engine::TweenManager::Scope _tweenScope{_tweens};
    Engine::Scene _scene;
};

TEST_F(TweenExtensionsTest, BezierMoveRunsOnUnscaledTimeToTheCurvesEnd)
{
    auto& object = _scene.CreateObject("particle");
    const BezierCurve curve({0, 0, 0}, {0, 50, 0}, {50, 50, 0}, {80, 40, 0});
    DoTweenExtensions::DOBezierCurveMove(&object.Transform(), curve, 1.0, Engine::Ease::Linear);

    // Ten frames of 0.25 make 2.5 unscaled seconds, well past the duration of 1, so the tween must
    // have stopped exactly at the last point.
    Step(10, 0.0, 0.25); // the game is paused; the particle still flies
    const Engine::Vec2 end = object.Transform().WorldPosition();
    EXPECT_FLOAT_EQ(end.X, 80);
    EXPECT_FLOAT_EQ(end.Y, 40);

    EXPECT_THROW(DoTweenExtensions::DOBezierCurveMove(nullptr, curve, 1.0, Engine::Ease::Linear),
                 MissingArgumentError);
}

TEST_F(TweenExtensionsTest, FadeRunsImagesAndGroupsTogetherAndSkipsTheRest)
{
    auto& root = _scene.CreateObject("highlights");
    auto& image = root.CreateChild("image").AddComponent<Engine::Image>();
    auto& group = root.CreateChild("group").AddComponent<Engine::CanvasGroup>();
    auto& text = root.CreateChild("text").AddComponent<Engine::Text>();
    image.SetColor({1, 1, 1, 0.5f});
    group.SetAlpha(0.8f);

    Engine::LogCapture log;
    // The list mixes two supported components with an empty reference and a text. The last two
    // must only cause warnings and not stop the fade of the others. Both alphas, 0.5 and 0.8, jump
    // to the start value 1 before any frame runs.
    DoTweenExtensions::DoFade({Engine::Ref<Engine::Component>(&image), Engine::Ref<Engine::Component>(),
                               Engine::Ref<Engine::Component>(&group), Engine::Ref<Engine::Component>(&text)},
                              0.0f, 1.0, 1.0f);
    EXPECT_FLOAT_EQ(image.GetColor().A, 1.0f) << "a start value is applied at once";
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "You're trying to work with null-object component"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "images or canvas groups"));

    Step(8, 0.25, 0.25);
    EXPECT_FLOAT_EQ(image.GetColor().A, 0.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST_F(TweenExtensionsTest, FadeWithoutStartValueBeginsAtTheCurrentAlpha)
{
    auto& group = _scene.CreateObject("group").AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.6f);
    // A start of -1 means that none is given, so the alpha stays at 0.6 until the first update.
    DoTweenExtensions::DoFade({Engine::Ref<Engine::Component>(&group)}, 1.0f, 1.0, -1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    Step(1, 0.25, 0.25);
    Step(1, 0.25, 0.25);
    // Half of the one-second fade has passed. The bounds are loose, so the check does not depend
    // on the shape of the ease.
    EXPECT_GT(group.Alpha(), 0.6f);
    EXPECT_LT(group.Alpha(), 1.0f);
}

} // namespace
