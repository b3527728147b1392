#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine
{

// One live particle, as GetParticles reads it and SetParticles writes it back. Positions are in the
// system's own space; AppendToDrawList maps them to the screen.
struct Particle
{
    Vec2 Position;
    Vec2 Velocity; // units per second
    float StartLifetime = 1;
    float RemainingLifetime = 1; // the particle dies when this reaches 0
    float StartSize = 1;
    float Size = 1; // after size over lifetime
    Color StartColor;
    Color CurrentColor; // after colour over lifetime
    uint32_t RandomSeed = 0;
};

struct FloatRange
{
    float Min = 1;
    float Max = 1;
};

struct ParticleBurst
{
    float Time = 0; // seconds into each cycle
    int Count = 0;
};

enum class ParticleShape
{
    Point,  // from the origin in every direction
    Circle, // from anywhere inside the radius, outwards
    Cone    // from the origin, within ConeAngle degrees either side of Direction
};

struct ParticleSettings
{
    float Duration = 5; // one emission cycle, seconds
    bool Looping = true;
    int MaxParticles = 1000;

    float EmissionRate = 10; // particles per second
    std::vector<ParticleBurst> Bursts;

    FloatRange StartLifetime{1, 1};
    FloatRange StartSpeed{5, 5};
    FloatRange StartSize{1, 1};
    Color StartColorA = Color::White(); // each particle's colour lies between the two
    Color StartColorB = Color::White();
    Vec2 Gravity; // units per second squared

    // Multipliers from birth to death, linearly: colour (alpha included) and size over lifetime.
    Color StartTint = Color::White();
    Color EndTint = Color::White();
    float StartSizeFactor = 1;
    float EndSizeFactor = 1;

    ParticleShape Shape = ParticleShape::Point;
    float Radius = 1;
    float Direction = -90; // degrees; -90 is up on a y-down screen
    float ConeAngle = 25;  // degrees either side of Direction

    uint32_t Seed = 0; // 0: taken from the engine's random generator
};

} // namespace Engine
