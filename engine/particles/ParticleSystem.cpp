/*
 * Simulates a tree of particle emitters and writes their particles out as textured quads. Play
 * resets the cycle's clock, emission debt and burst flags; Update then ages and moves the live
 * particles, drops the dead ones and emits new ones, with the steady rate and the bursts both
 * going through Emit to Spawn. Play, Stop, Clear and IsAlive reach the children only on request,
 * while Update and drawing always do.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

Color Lerp(Color a, Color b, float t)
{
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

Color Multiply(Color a, Color b)
{
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

Vec2 FromDegrees(float degrees)
{
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

uint32_t InitialSeed(uint32_t configured)
{
    return configured != 0 ? configured : static_cast<uint32_t>(Random::Range(1, 0x7fffffff));
}
} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(InitialSeed(_settings.Seed))
{
}

float ParticleSystem::Random01()
{
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

float ParticleSystem::RandomIn(FloatRange range)
{
    return Lerp(range.Min, range.Max, Random01());
}

// Resets the cycle only when stopped: a system already playing carries on undisturbed. A one-shot
// whose cycle has finished still counts as playing until Stop is called.
void ParticleSystem::Play(bool withChildren)
{
    if (!_playing)
    {
        _playing = true;
        _finishedCycle = false;
        _time = 0;
        _emitDebt = 0;
        _burstFired.assign(_settings.Bursts.size(), false);
        // Bursts set for time 0 go off here, before the first Update.
        FireBursts();
    }
    if (withChildren)
        for (auto& child : _children)
            child->Play(true);
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    // Only emission ends here; without `clear` the live particles keep moving in Update until
    // their lifetimes run out.
    _playing = false;
    if (clear)
        _particles.clear();
    if (withChildren)
        for (auto& child : _children)
            child->Stop(true, clear);
}

void ParticleSystem::Clear(bool withChildren)
{
    _particles.clear();
    if (withChildren)
        for (auto& child : _children)
            child->Clear(true);
}

bool ParticleSystem::IsEmitting() const
{
    return _playing && !_finishedCycle;
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (IsEmitting() || !_particles.empty())
        return true;
    if (withChildren)
        for (const auto& child : _children)
            if (child->IsAlive(true))
                return true;
    return false;
}

void ParticleSystem::FireBursts()
{
    // Matches the flags to the burst list if its length has changed; added entries start unfired.
    _burstFired.resize(_settings.Bursts.size(), false);
    // A frame can jump past a burst's time, so the test is "reached" and the flag keeps it to one
    // firing per cycle. A burst at 0.5 s fires once when the clock goes from 0.49 to 0.52.
    for (size_t i = 0; i < _settings.Bursts.size(); ++i)
        if (!_burstFired[i] && _time >= _settings.Bursts[i].Time)
        {
            _burstFired[i] = true;
            Emit(_settings.Bursts[i].Count);
        }
}

// The random draws come in a fixed order for each shape, so with a set seed the same settings and
// calls repeat the same particles. Adding, removing or moving a draw changes all that follow.
void ParticleSystem::Spawn()
{
    const ParticleSettings& s = _settings;
    Particle p;
    Vec2 direction;
    switch (s.Shape)
    {
    case ParticleShape::Point:
        direction = FromDegrees(Random01() * 360.0f);
        break;
    case ParticleShape::Circle:
    {
        direction = FromDegrees(Random01() * 360.0f);
        // sqrt spreads the particles evenly over the disc instead of crowding the centre
        float r = s.Radius * std::sqrt(Random01());
        p.Position = {direction.X * r, direction.Y * r};
        break;
    }
    case ParticleShape::Cone:
        direction = FromDegrees(s.Direction + Lerp(-s.ConeAngle, s.ConeAngle, Random01()));
        break;
    }
    float speed = RandomIn(s.StartSpeed);
    p.Velocity = {direction.X * speed, direction.Y * speed};
    // The floor keeps a zero lifetime out of the division by StartLifetime in Update.
    p.StartLifetime = std::max(RandomIn(s.StartLifetime), 1e-4f);
    p.RemainingLifetime = p.StartLifetime;
    p.StartSize = RandomIn(s.StartSize);
    p.Size = p.StartSize * s.StartSizeFactor;
    p.StartColor = Lerp(s.StartColorA, s.StartColorB, Random01());
    p.CurrentColor = Multiply(p.StartColor, s.StartTint);
    p.RandomSeed = static_cast<uint32_t>(_random());
    _particles.push_back(p);
}

// Works whether or not the system is playing. What does not fit under MaxParticles is dropped, not
// saved for later: with 990 of 1000 alive, Emit(25) spawns 10.
void ParticleSystem::Emit(int count)
{
    int room = std::max(0, _settings.MaxParticles - static_cast<int>(_particles.size()));
    for (int i = std::min(count, room); i > 0; --i)
        Spawn();
}

void ParticleSystem::Update(float dt)
{
    if (dt < 0)
        dt = 0;
    const ParticleSettings& s = _settings;
    for (auto& p : _particles)
    {
        p.RemainingLifetime -= dt;
        // Velocity changes before position, so the new speed already applies to this frame: from
        // rest, gravity 10 over 0.1 s gives speed 1 and a move of 0.1.
        p.Velocity.X += s.Gravity.X * dt;
        p.Velocity.Y += s.Gravity.Y * dt;
        p.Position.X += p.Velocity.X * dt;
        p.Position.Y += p.Velocity.Y * dt;
        // Share of the life already spent: 0.5 s left of 2 s gives 0.75. The clamp covers the last
        // frame, where the remaining time falls below zero, and values written by SetParticles.
        float age = std::clamp(1.0f - p.RemainingLifetime / p.StartLifetime, 0.0f, 1.0f);
        p.CurrentColor = Multiply(p.StartColor, Lerp(s.StartTint, s.EndTint, age));
        p.Size = p.StartSize * Lerp(s.StartSizeFactor, s.EndSizeFactor, age);
    }
    // Done before emission, so the dead make room under MaxParticles in the same frame, and new
    // particles do not age until the next Update.
    std::erase_if(_particles, [](const Particle& p) { return p.RemainingLifetime <= 0; });

    if (IsEmitting())
    {
        float remaining = dt;
        // A long frame can span a cycle's end; the rest of it belongs to the next cycle.
        while (remaining > 0 && !_finishedCycle)
        {
            // Stops at the cycle's end: at 4.9 s of a 5 s cycle, a 0.3 s frame runs 0.1 s here and
            // 0.2 s in the next pass.
            float step = std::min(remaining, std::max(s.Duration - _time, 0.0f));
            _time += step;
            remaining -= step;
            // Fractions of a particle carry over between frames and cycles. At 10 per second and
            // 0.016 s frames the debt grows by 0.16, so the seventh frame reaches 1.12, emits one
            // and keeps 0.12.
            _emitDebt += static_cast<double>(s.EmissionRate) * step;
            // Frame steps like 0.01 s do not add up exactly; without the slack 30/s for 0.1 s gives two.
            int due = static_cast<int>(_emitDebt + 1e-4);
            _emitDebt -= due;
            Emit(due);
            FireBursts();
            if (_time >= s.Duration)
            {
                // A duration of zero ends even a looping system; each pass would otherwise take a
                // step of 0 and the loop would never finish.
                if (!s.Looping || s.Duration <= 0)
                {
                    _finishedCycle = true;
                    break;
                }
                _time = 0;
                // Rearms the bursts, and the call below fires those at time 0 at once, as Play
                // does.
                _burstFired.assign(s.Bursts.size(), false);
                FireBursts();
            }
            else
                break;
        }
    }

    // Children advance even when this system is stopped or finished.
    for (auto& child : _children)
        child->Update(dt);
}

int ParticleSystem::GetParticles(Particle* buffer, int capacity) const
{
    int count = std::min(capacity, static_cast<int>(_particles.size()));
    std::copy_n(_particles.begin(), std::max(count, 0), buffer);
    return std::max(count, 0);
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const
{
    // The buffer grows but never shrinks, so entries past the returned count are leftovers.
    if (buffer.size() < _particles.size())
        buffer.resize(_particles.size());
    return GetParticles(buffer.data(), static_cast<int>(buffer.size()));
}

void ParticleSystem::SetParticles(const Particle* buffer, int count)
{
    // Replaces the whole set; entries beyond MaxParticles are cut off.
    count = std::clamp(count, 0, _settings.MaxParticles);
    _particles.assign(buffer, buffer + count);
}

ParticleSystem& ParticleSystem::AddChild(ParticleSettings settings)
{
    _children.push_back(std::make_unique<ParticleSystem>(std::move(settings)));
    // Each child has its own heap allocation, so this reference stays valid when more are added.
    return *_children.back();
}

void ParticleSystem::AppendQuads(DrawList& list, TextureId texture, Vec2 uvMin, Vec2 uvMax,
                                 const ParticleDrawTransform& t, const RectF* clip) const
{
    // Square root of the transform's area factor: scales of 2 and 3 give about 2.45. Rotation and
    // skew move only the centres; the quads stay upright squares.
    const float scale = std::sqrt(std::abs(t.A * t.D - t.B * t.C));
    for (const auto& p : _particles)
    {
        Vec2 centre{t.A * p.Position.X + t.C * p.Position.Y + t.Tx,
                    t.B * p.Position.X + t.D * p.Position.Y + t.Ty};
        float half = p.Size * scale * 0.5f;
        const Vec2 corners[4] = {{centre.X - half, centre.Y - half},
                                 {centre.X + half, centre.Y - half},
                                 {centre.X + half, centre.Y + half},
                                 {centre.X - half, centre.Y + half}};
        list.AddQuad(texture, corners, uvMin, uvMax, p.CurrentColor, clip);
    }
    for (const auto& child : _children)
        child->AppendQuads(list, texture, uvMin, uvMax, t, clip);
}

void ParticleSystem::AppendToDrawList(DrawList& list, const Sprite& sprite,
                                      const ParticleDrawTransform& transform, const RectF* clip) const
{
    // This fallback also keeps a zero texture size out of the divisions below.
    if (!sprite.IsValid() || sprite.TextureSize.X <= 0 || sprite.TextureSize.Y <= 0)
    {
        AppendQuads(list, 0, {0, 0}, {1, 1}, transform, clip);
        return;
    }
    const RectF& r = sprite.Region;
    // Turns the pixel region into fractions of the texture: X 64 and W 32 on a 256 wide texture
    // give 0.25 to 0.375.
    Vec2 uvMin{r.X / sprite.TextureSize.X, r.Y / sprite.TextureSize.Y};
    Vec2 uvMax{(r.X + r.W) / sprite.TextureSize.X, (r.Y + r.H) / sprite.TextureSize.Y};
    AppendQuads(list, sprite.Texture, uvMin, uvMax, transform, clip);
}

void ParticleSystem::AppendToDrawList(DrawList& list, TextureId texture,
                                      const ParticleDrawTransform& transform, const RectF* clip) const
{
    AppendQuads(list, texture, {0, 0}, {1, 1}, transform, clip);
}

} // namespace Engine
