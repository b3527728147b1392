/*
 * Overrides the simulated position of each live particle with a place on the path, once per
 * update. The particles are read into an array, given a distance from their age and speed, moved
 * to that point of the path plus an offset inside the tube, and written back. Angle, radius and
 * random start come from the particle's seed alone, so they stay the same from frame to frame
 * without being stored.
 */
#include "game/battle/effects/ParticlePathFlow.h"

#include "engine/particles/ParticleSystem.h"
#include "game/battle/effects/MathFunctions.h"
#include "game/battle/effects/PathComp.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::GameLogic::Effects
{

using M = MathFunctions;

float ParticlePathFlow::Get_Value_From_Random_Seed_0t1(float seed, float converter)
{
    // The remainder as a fraction, from 0 up to but not including 1: seed 1234 with converter 100
    // gives 0.34.
    return std::fmod(seed, converter) / converter;
}

// Runs once, on the first LateUpdate, so the particle system must be set by then for the array to
// get its size.
void ParticlePathFlow::SetUp()
{
    _path_comp = GetComponent<PathComp>();
    if (_particle_system != nullptr)
        _particle_array.resize(static_cast<size_t>(std::max(_particle_system->Settings().MaxParticles, 0)));
    _hasBuffer = true;
}

void ParticlePathFlow::LateUpdate()
{
    if (!_hasBuffer)
    {
        SetUp();
        if (_path_comp != nullptr)
            _path_comp->Update_Path();
    }
    else if (isPathUpdating && _path_comp != nullptr)
        _path_comp->Update_Path();

    // Without a path to follow the particles stay where the simulation put them.
    if (_particle_system == nullptr || _path_comp == nullptr || _path_comp->GetPath().NumPoints() == 0)
        return;

    _numParticles = _particle_system->GetParticles(_particle_array);
    if (_numParticles == 0)
        return;

    const float total = _path_comp->TotalDistance();
    for (int i = 0; i < _numParticles; ++i)
    {
        Engine::Particle& particle = _particle_array[i];
        const float seed = static_cast<float>(particle.RandomSeed);
        const float speed = std::hypot(particle.Velocity.X, particle.Velocity.Y);
        // Worked out afresh from age and current speed, not summed up; the velocity's direction
        // plays no part. Age 2 at speed 125 gives 250: on a path of length 200 that is 50 when
        // looping, otherwise the end at 200.
        float dist = (particle.StartLifetime - particle.RemainingLifetime) * speed;
        if (hasRandomStartingPoints)
            dist += Get_Value_From_Random_Seed_0t1(seed, 100) * total;
        // On a path of length 0 every distance is its start (a remainder by 0 is no number).
        if (!(total > 0))
            dist = 0;
        else if (LoopFlow || dist <= total)
            dist = std::fmod(dist, total);
        else
            dist = total;

        const Path_Point frame = _path_comp->GetPathPoint(dist);
        Vector3 position = frame.point;
        // A StartWidth of 0 turns the tube off, whatever EndWidth is.
        if (StartWidth > 0)
        {
            // Seed 475 gives 115 degrees and a radius fraction of 25 / 150; where the tube is 60
            // wide, the particle sits 10 from the path.
            const float angle = M::DegreesToRadians(std::fmod(seed, 360.0f));
            const float r = Get_Value_From_Random_Seed_0t1(seed, 150);
            const float along = total > 0 ? std::clamp(dist / total, 0.0f, 1.0f) : 0.0f;
            const float width = StartWidth + (EndWidth - StartWidth) * along;
            position = M::Add(position, M::Scale(frame.right, std::cos(angle) * r * width));
            position = M::Add(position, M::Scale(frame.up, std::sin(angle) * r * width));
        }
        // Only x and y are kept. On a flat path the frame's right axis points along z, so the
        // visible spread lies along up.
        particle.Position = {position.X, position.Y};
    }
    _particle_system->SetParticles(_particle_array, _numParticles);
}

} // namespace Cindervault::GameLogic::Effects
