/*
 * These tests step a ParticleSystem by hand with fixed time steps and compare particle counts,
 * positions and draw vertices with values worked out beforehand. Settings go in at construction,
 * Play starts the system and fires any burst at time 0, and Update then ages, moves and removes
 * particles. The later cases write particles back through SetParticles, turn them into quads with
 * AppendToDrawList, and check how a parent passes its calls on to a child. Fixed seeds keep the
 * random values the same from run to run.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace
{

// The zero emission rate leaves bursts as the only source of particles, which makes counts exact.
// A cycle lasts 2 seconds, and equal ends of the lifetime range give every particle the same
// lifetime.
ParticleSettings BurstOnly(std::vector<ParticleBurst> bursts, float lifetime = 1, bool looping = false)
{
    ParticleSettings s;
    s.EmissionRate = 0;
    s.Bursts = std::move(bursts);
    s.StartLifetime = {lifetime, lifetime};
    s.Looping = looping;
    s.Duration = 2;
    s.Seed = 7;
    return s;
}

TEST(ParticleSystemTest, BurstsFireAtTheirTimeOncePerCycle)
{
    struct Case
    {
        float StepSeconds;
        int Steps;
        bool Looping;
        size_t Expected;
        const char* What;
    };
    // Lifetime 10 keeps every particle alive, so the count is what was emitted.
    const Case cases[] = {
        {0.1f, 1, false, 5, "burst at 0 fires on Play"},
        {0.1f, 6, false, 5, "0.5 s not reached yet"},
        {0.1f, 8, false, 8, "0.5 s burst"},
        {1.0f, 5, false, 8, "a finished cycle emits no more"},
        {1.0f, 3, true, 16, "a looping cycle fires both bursts again"},
        {5.0f, 1, false, 8, "one long frame still fires each burst once"},
    };
    for (const auto& c : cases)
    {
        // Six and eight steps of 0.1 s end at 0.6 and 0.8 s, on either side of the burst at 0.75
        // s. When looping, 5 + 3 particles come in the first 2 s cycle and 5 + 3 more by 3 s,
        // because the second cycle's bursts fall at 2 and 2.75 s: 16 in all.
        ParticleSystem system(BurstOnly({{0, 5}, {0.75f, 3}}, 10, c.Looping));
        system.Play();
        for (int i = 0; i < c.Steps; ++i)
            system.Update(c.StepSeconds);
        EXPECT_EQ(system.ParticleCount(), c.Expected) << c.What;
    }
}

TEST(ParticleSystemTest, ParticlesAgeMoveAndDie)
{
    ParticleSettings s = BurstOnly({{0, 4}}, 2);
    s.Shape = ParticleShape::Cone;
    s.ConeAngle = 0;
    s.Direction = 0; // along +x
    s.StartSpeed = {10, 10};
    s.Gravity = {0, 20};
    s.StartSize = {8, 8};
    s.EndSizeFactor = 0.5f;
    s.StartColorA = s.StartColorB = {1, 0.5f, 0, 1};
    s.EndTint = {1, 1, 1, 0};
    ParticleSystem system(s);
    system.Play();
    // One second is half of the 2 s lifetime, so values that change over life stand midway: size
    // between 8 and 8 * 0.5 = 4 is 6, and alpha between 1 and 0 is 0.5. Gravity first raises the Y
    // speed to 20, and the move then uses that speed for the full second, giving Y 20 rather than
    // 10.
    system.Update(1);

    ASSERT_EQ(system.ParticleCount(), 4u);
    const Particle& p = system.Particles()[0];
    EXPECT_FLOAT_EQ(p.RemainingLifetime, 1);
    EXPECT_NEAR(p.Position.X, 10, 1e-4);
    EXPECT_NEAR(p.Position.Y, 20, 1e-4) << "gravity added before the move";
    EXPECT_FLOAT_EQ(p.Size, 6);
    EXPECT_FLOAT_EQ(p.CurrentColor.A, 0.5f);
    EXPECT_FLOAT_EQ(p.CurrentColor.G, 0.5f);
    EXPECT_TRUE(system.IsAlive());

    // The remaining lifetime reaches 0 here, and a particle with none left is removed in the same
    // update.
    system.Update(1);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystemTest, EmissionRateAndShapesStayWithinTheirSettings)
{
    ParticleSettings s;
    s.EmissionRate = 30;
    s.StartLifetime = {0.5f, 1.5f};
    s.StartSpeed = {2, 4};
    s.Shape = ParticleShape::Circle;
    s.Radius = 3;
    s.Seed = 99;
    s.MaxParticles = 1000;
    ParticleSystem system(s);
    system.Play();
    for (int i = 0; i < 10; ++i)
        system.Update(0.01f); // 0.1 s at 30/s: three, carried over between frames
    EXPECT_EQ(system.ParticleCount(), 3u);

    std::vector<uint32_t> seeds;
    for (const auto& p : system.Particles())
    {
        // A particle starts at most 3 from the centre and travels at most 4 * 0.1 in the time
        // simulated, which bounds its distance.
        EXPECT_LE(std::hypot(p.Position.X, p.Position.Y), 3 + 4 * 0.1f);
        EXPECT_GE(p.StartLifetime, 0.5f);
        EXPECT_LE(p.StartLifetime, 1.5f);
        float speed = std::hypot(p.Velocity.X, p.Velocity.Y);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        seeds.push_back(p.RandomSeed);
    }
    EXPECT_NE(seeds[0], seeds[1]);

    ParticleSystem capped(BurstOnly({{0, 50}}));
    // The cap has to be set before Play, since the burst at time 0 fires inside Play. Of its 50
    // particles only 20 are made.
    capped.Settings().MaxParticles = 20;
    capped.Play();
    EXPECT_EQ(capped.ParticleCount(), 20u);

    // Same settings, seed and steps as the first system, so its first particle must carry the same
    // random seed.
    ParticleSystem again(s);
    again.Play();
    for (int i = 0; i < 10; ++i)
        again.Update(0.01f);
    EXPECT_EQ(again.Particles()[0].RandomSeed, seeds[0]) << "a fixed seed repeats the same run";
}

TEST(ParticleSystemTest, WrittenParticlesAreWhatTheNextFrameSimulatesAndDraws)
{
    ParticleSettings s = BurstOnly({{0, 3}}, 5);
    s.StartSpeed = {0, 0};
    s.StartSize = {4, 4};
    ParticleSystem system(s);
    system.Play();

    std::vector<Particle> buffer(10);
    int count = system.GetParticles(buffer);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(buffer.size(), 10u) << "a large enough buffer is not resized";
    buffer[0].Position = {100, 50};
    // The next Update drops this particle and keeps the others in order, so buffer[2] becomes
    // Particles()[1].
    buffer[1].RemainingLifetime = 0; // killed by the writer
    buffer[2].Velocity = {1, 0};
    system.SetParticles(buffer, count);

    system.Update(0.5f);
    ASSERT_EQ(system.ParticleCount(), 2u);
    EXPECT_EQ(system.Particles()[0].Position, (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(system.Particles()[1].Position.X, 0.5f);

    DrawList list;
    ParticleDrawTransform toScreen;
    // A and D scale by 2 and Tx shifts X by 10, so the particle at (100, 50) lands at (210, 100).
    // Its size of 4 becomes 8, which puts the corners 4 away from the centre: (206, 96) and (214,
    // 104). Two particles of four vertices make the 8 expected above.
    toScreen.A = toScreen.D = 2;
    toScreen.Tx = 10;
    system.AppendToDrawList(list, Sprite{}, toScreen);
    ASSERT_EQ(list.Commands().size(), 1u);
    const auto& v = list.Commands()[0].Vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].Position, (Vec2{206, 96})) << "centre (210, 100), size 4 x 2";
    EXPECT_EQ(v[2].Position, (Vec2{214, 104}));
}

TEST(ParticleSystemTest, ChildrenFollowPlayStopAndClear)
{
    ParticleSystem parent(BurstOnly({{0, 2}}, 3, true));
    ParticleSystem& child = parent.AddChild(BurstOnly({{0, 4}}, 3, true));

    // Passing false keeps the call to the parent alone.
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    // Clearing the parent here removes the burst its first Play fired; otherwise the next Play
    // would leave 4 particles in it instead of 2.
    parent.Stop(false, true);
    parent.Play();
    EXPECT_EQ(parent.ParticleCount(), 2u);
    EXPECT_EQ(child.ParticleCount(), 4u);

    parent.Stop(); // particles live on after a stop without clear
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(parent.IsAlive());
    parent.Clear(false);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true)) << "the child still has particles";

    DrawList list;
    parent.AppendToDrawList(list, 0);
    // The parent was cleared, so all 16 vertices come from the child's 4 particles, drawn through
    // the parent's call.
    EXPECT_EQ(list.Commands()[0].Vertices.size(), 16u);

    parent.Play();
    parent.Stop(true, true);
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsAlive());
}

} // namespace
