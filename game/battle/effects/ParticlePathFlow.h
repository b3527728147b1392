#pragma once

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class ParticleSystem;
}

namespace Cindervault::GameLogic::Effects
{

class PathComp;

// Streams the live particles of the object's particle system along the object's path: each particle
// sits where its travelled distance takes it, at a fixed angle and radius fraction (from its seed)
// inside a tube that widens or narrows from StartWidth to EndWidth. Positions are in the path root's
// local space, so the system simulates in that space.
class ParticlePathFlow : public Engine::Component
{
public:
    bool isPathUpdating = false; // rebuild the path every frame, for paths that move
    bool hasRandomStartingPoints = false;
    bool LoopFlow = false;
    float StartWidth = 0;
    float EndWidth = 0;

    // The system whose particles follow the path; it lives as long as the object.
    void SetParticleSystem(Engine::ParticleSystem* system) { _particle_system = system; }

    // Places the particles once; runs after the particle system's own step of the frame.
    void LateUpdate();

    static float Get_Value_From_Random_Seed_0t1(float seed, float converter);

protected:
    // Added after the component that advances the particle system, so it runs after the simulation.
    void Update(float /*dt*/) override { LateUpdate(); }

private:
    void SetUp();

    std::vector<Engine::Particle> _particle_array;
    bool _hasBuffer = false;
    Engine::ParticleSystem* _particle_system = nullptr;
    PathComp* _path_comp = nullptr;
    int _numParticles = 0;
};

} // namespace Cindervault::GameLogic::Effects
