/*
 * Checks how a path is sampled by distance and how the flow sets particles along it. The first
 * tests give points and up hints straight to Path and compare the frame from GetPathPoint with
 * values worked out by hand. The later ones go through FlowFixture, which builds a path object
 * with child points, puts particles into the system, runs one LateUpdate and reads back the
 * positions.
 */
#include "game/battle/effects/ParticlePathFlow.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/battle/effects/Path.h"
#include "game/battle/effects/PathComp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Cindervault::GameLogic::Effects::ParticlePathFlow;
using Cindervault::GameLogic::Effects::Path;
using Cindervault::GameLogic::Effects::PathComp;
using Cindervault::Utils::Vector3;

namespace
{

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

// Catches NaN and infinity, which dividing by a zero length would leave in a frame.
bool IsFinite(Vector3 v)
{
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

const std::vector<Vector3> UnitSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<Vector3> UnitSquareUps(4, {0, 0, 1});

} // namespace

TEST(PathTest, SamplesByDistanceOnCircuitsAndOpenPaths)
{
    struct Case
    {
        const char* name;
        std::vector<Vector3> points;
        bool circuit;
        bool smooth;
        float distance;
        Vector3 expected;
    };
    const std::vector<Vector3> corner = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    // The square is 4 long, so 5 wraps to 1 and -3.5 to 0.5. The corner path is also 4 long: 3
    // uses up the first side of 2 and goes 1 along the second, giving (2, 1), while -1 and 10 stop
    // at its ends because an open path does not wrap.
    const Case cases[] = {
        {"circuit wraps past its length, smooth", UnitSquare, true, true, 5, {1, 0, 0}},
        {"circuit wraps past its length, straight", UnitSquare, true, false, 5, {1, 0, 0}},
        {"circuit wraps below zero", UnitSquare, true, false, -3.5f, {0.5f, 0, 0}},
        {"open path midway, straight", corner, false, false, 3, {2, 1, 0}},
        {"open path clamps below zero", corner, false, true, -1, {0, 0, 0}},
        {"open path clamps above its length", corner, false, true, 10, {2, 2, 0}},
        {"open path clamps above its length, straight", corner, false, false, 10, {2, 2, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Path path;
        path.SetPoints(c.points, std::vector<Vector3>(c.points.size(), {0, 0, 1}), c.circuit);
        ExpectNear(path.GetPathPoint(c.distance, c.smooth).point, c.expected);
    }

    Path square;
    square.SetPoints(UnitSquare, UnitSquareUps, true);
    // The closing side from the last point back to the first counts; without it the length would
    // be 3.
    EXPECT_FLOAT_EQ(square.TotalDistance, 4);
}

TEST(PathTest, StraightForwardIsTheNormalisedDifferenceWithAFrameAroundIt)
{
    Path path;
    // The segment is 5 long, so forward is (3, 4) / 5 = (0.6, 0.8), and distance 2 lands on (1.2,
    // 1.6).
    path.SetPoints({{0, 0, 0}, {3, 4, 0}}, {{0, 0, 1}, {0, 0, 1}}, false);
    const auto frame = path.GetPathPoint(2, false);
    ExpectNear(frame.point, {1.2f, 1.6f, 0});
    ExpectNear(frame.forward, {0.6f, 0.8f, 0});
    // right = up hint x forward, up = forward x right.
    ExpectNear(frame.right, {-0.8f, 0.6f, 0});
    ExpectNear(frame.up, {0, 0, 1});
}

TEST(PathTest, DegeneratePathsStayFiniteAndInBounds)
{
    struct Case
    {
        const char* name;
        std::vector<Vector3> points;
        std::vector<Vector3> ups;
        bool circuit;
        Vector3 expected; // for every distance
    };
    const Case cases[] = {
        {"zero length circuit: its first point", {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}, {}, true, {5, 5, 0}},
        {"zero length open path: its first point", {{5, 5, 0}, {5, 5, 0}}, {}, false, {5, 5, 0}},
        {"a single point", {{2, 3, 0}}, {{0, 0, 1}}, true, {2, 3, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Path path;
        path.SetPoints(c.points, c.ups, c.circuit);
        // NaN is among the distances because it fails every ordered comparison and so slips
        // through plain range checks.
        for (float distance : {0.0f, 3.0f, -2.0f, NAN})
            for (bool smooth : {true, false})
            {
                const auto frame = path.GetPathPoint(distance, smooth);
                ExpectNear(frame.point, c.expected);
                EXPECT_TRUE(IsFinite(frame.forward) && IsFinite(frame.up) && IsFinite(frame.right));
            }
    }

    // Fewer up hints than points: the missing ones are no direction, never a read past the array.
    Path fewUps;
    fewUps.SetPoints(UnitSquare, {{0, 0, 1}}, true);
    // Steps of 0.25 are exact in a float, so the loop does reach 4, the full length, and passes
    // the corners that have no hint.
    for (float distance = 0; distance <= 4; distance += 0.25f)
        EXPECT_TRUE(IsFinite(fewUps.GetPathPoint(distance, true).point));

    Path empty;
    ExpectNear(empty.GetPathPoint(1, true).point, {0, 0, 0});
}

namespace
{

// A path root with children at the given local positions, each turned by `rotation` degrees, carrying
// the path and the flow over a particle system.
struct FlowFixture
{
    // The children exist before the path component is added, and smoothing is off, so expected
    // positions lie on the straight lines between them.
    explicit FlowFixture(const std::vector<Engine::Vec2>& points, float rotation = 0)
    {
        root = &scene.CreateObject("path");
        for (Engine::Vec2 p : points)
        {
            auto& child = root->CreateChild("p");
            child.Transform().SetLocalPosition(p);
            child.Transform().SetRotation(rotation);
        }
        path = &root->AddComponent<PathComp>();
        path->isSmooth = false;
        flow = &root->AddComponent<ParticlePathFlow>();
        flow->SetParticleSystem(&system);
    }

    // A particle that has travelled `distance` units.
    static Engine::Particle Travelled(float distance, uint32_t seed)
    {
        // The speed is |(3, 4)| = 5 and the age is distance / 5, so age times speed gives the
        // distance back: for 4 the particle is 0.8 old. The position (-7, -7) is off the tested
        // paths, which makes an untouched particle easy to tell.
        Engine::Particle particle;
        particle.StartLifetime = 10;
        particle.RemainingLifetime = 10 - distance / 5;
        particle.Velocity = {3, 4};
        particle.RandomSeed = seed;
        particle.Position = {-7, -7};
        return particle;
    }

    std::vector<Engine::Vec2> Run(const std::vector<Engine::Particle>& particles)
    {
        system.SetParticles(particles, static_cast<int>(particles.size()));
        flow->LateUpdate();
        std::vector<Engine::Vec2> positions;
        for (const auto& p : system.Particles())
            positions.push_back(p.Position);
        return positions;
    }

    Engine::Scene scene;
    Engine::ParticleSystem system;
    Engine::GameObject* root = nullptr;
    PathComp* path = nullptr;
    ParticlePathFlow* flow = nullptr;
};

} // namespace

TEST(ParticlePathFlowTest, PlacesParticlesByTravelledDistance)
{
    struct Case
    {
        const char* name;
        bool loop;
        float startWidth;
        float travelled;
        uint32_t seed;
        Engine::Vec2 expected;
    };
    // The path is 10 long, so 13 loops to 3. Seed 90 gives -sin(90) x 0.6 x 10 = -6; seed 270 has
    // radius (270 mod 150) / 150 = 0.8 and gives +8. The offset hangs on the seed alone, so it is
    // still 8 further along.
    const Case cases[] = {
        {"on the line with no width", false, 0, 4, 77, {4, 0}},
        {"past the end stops at the end", false, 0, 13, 5, {10, 0}},
        {"looping wraps past the end", true, 0, 13, 5, {3, 0}},
        // Up is (0, -1) here: the tube offset on screen is -sin(angle) x r x width.
        {"seed 90: angle 90, radius 0.6", false, 10, 4, 90, {4, -6}},
        {"seed 270: angle 270, radius 0.8", false, 10, 4, 270, {4, 8}},
        {"the same seed keeps its place further on", false, 10, 8, 270, {8, 8}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FlowFixture fixture({{0, 0}, {10, 0}}, 90);
        fixture.flow->LoopFlow = c.loop;
        fixture.flow->StartWidth = c.startWidth;
        // Equal widths at both ends keep the offset independent of how far the particle has gone.
        fixture.flow->EndWidth = c.startWidth;
        const auto positions = fixture.Run({FlowFixture::Travelled(c.travelled, c.seed)});
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_NEAR(positions[0].X, c.expected.X, 1e-3f);
        EXPECT_NEAR(positions[0].Y, c.expected.Y, 1e-3f);
    }
    // Seeds above the range wrap: 390 mod 150 is 90, and 90 / 150 = 0.6.
    EXPECT_FLOAT_EQ(ParticlePathFlow::Get_Value_From_Random_Seed_0t1(390, 150), 0.6f);
}

TEST(ParticlePathFlowTest, ZeroLengthPathPutsParticlesAtItsFirstPoint)
{
    FlowFixture fixture({{4, 2}, {4, 2}, {4, 2}});
    fixture.path->isCircuit = true;
    // Looping and random starts both work against the path length, which is zero here, and the
    // width must not push particles off the point either.
    fixture.flow->LoopFlow = true;
    fixture.flow->hasRandomStartingPoints = true;
    fixture.flow->StartWidth = 3;
    for (Engine::Vec2 p : fixture.Run({FlowFixture::Travelled(2, 91), FlowFixture::Travelled(0, 7)}))
    {
        EXPECT_FLOAT_EQ(p.X, 4);
        EXPECT_FLOAT_EQ(p.Y, 2);
    }
}

TEST(ParticlePathFlowTest, PathWithoutPointsLeavesParticlesWhereTheyAre)
{
    // One child is as little use to the flow as none, although Path alone can answer for a single
    // point.
    for (const auto& points : {std::vector<Engine::Vec2>{}, std::vector<Engine::Vec2>{{1, 1}}})
    {
        FlowFixture fixture(points);
        for (Engine::Vec2 p : fixture.Run({FlowFixture::Travelled(2, 3)}))
        {
            EXPECT_FLOAT_EQ(p.X, -7);
            EXPECT_FLOAT_EQ(p.Y, -7);
        }
    }
}

TEST(ParticlePathFlowTest, NamesThePathChildrenInOrder)
{
    // The children start out named "p" and no LateUpdate runs here, so the renaming cannot depend
    // on one.
    FlowFixture fixture({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(fixture.root->Child(0)->Name(), "point 0");
    EXPECT_EQ(fixture.root->Child(2)->Name(), "point 2");
    EXPECT_FLOAT_EQ(fixture.path->TotalDistance(), 2);
}
