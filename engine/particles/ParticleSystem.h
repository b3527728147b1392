#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <random>
#include <span>
#include <vector>

namespace Engine
{

// Maps particle space to screen pixels: x' = A x + C y + Tx, y' = B x + D y + Ty.
struct ParticleDrawTransform
{
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;
};

// A particle emitter simulated once per frame by Update. Between updates the live particles can be read
// and rewritten (path flows move them along a curve), and the result drawn into a DrawList. Children play,
// stop, clear and update with their parent unless asked otherwise.
class ParticleSystem
{
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const;
    // Emitting or still holding live particles.
    bool IsAlive(bool withChildren = true) const;

    void Update(float dt);
    void Emit(int count);

    size_t ParticleCount() const { return _particles.size(); }
    std::span<const Particle> Particles() const { return _particles; }
    // Copies up to capacity live particles; returns how many.
    int GetParticles(Particle* buffer, int capacity) const;
    // Grows the buffer when it is too small, never shrinks it, so a reused buffer stops allocating.
    int GetParticles(std::vector<Particle>& buffer) const;
    // Replaces the live particles with the first count of buffer (at most MaxParticles). A particle
    // written with no lifetime left is gone at the next update.
    void SetParticles(const Particle* buffer, int count);
    void SetParticles(const std::vector<Particle>& buffer, int count) { SetParticles(buffer.data(), count); }

    ParticleSystem& AddChild(ParticleSettings settings);
    std::span<const std::unique_ptr<ParticleSystem>> Children() const { return _children; }

    // One quad per particle, children after their parent; an invalid sprite draws plain coloured squares.
    void AppendToDrawList(DrawList& list, const Sprite& sprite, const ParticleDrawTransform& transform = {},
                          const RectF* clip = nullptr) const;
    void AppendToDrawList(DrawList& list, TextureId texture, const ParticleDrawTransform& transform = {},
                          const RectF* clip = nullptr) const;

    float CycleTime() const { return _time; }

private:
    float RandomIn(FloatRange range);
    float Random01();
    void Spawn();
    void FireBursts();
    void AppendQuads(DrawList& list, TextureId texture, Vec2 uvMin, Vec2 uvMax,
                     const ParticleDrawTransform& t, const RectF* clip) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<std::unique_ptr<ParticleSystem>> _children;
    std::vector<bool> _burstFired;
    std::mt19937 _random;
    bool _playing = false;
    bool _finishedCycle = false;
    float _time = 0;
    double _emitDebt = 0;
};

} // namespace Engine
