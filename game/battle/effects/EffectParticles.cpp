/*
 * Runs a stack of particle systems as one effect, each layer with its own sprite. Enabling the
 * object restarts the layers when PlayOnEnable is set. Update advances them and, with
 * DeactivateWhenDone, switches the object off once no layer is alive. Draw paints the layers in
 * the order they were added.
 */
#include "game/battle/effects/EffectParticles.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::GameLogic::Effects
{

Engine::ParticleSystem& EffectParticles::AddLayer(Engine::ParticleSettings settings, Engine::Sprite sprite)
{
    _layers.push_back({std::make_unique<Engine::ParticleSystem>(std::move(settings)), sprite});
    // The reference stays valid when more layers are added, because each system lives on the heap
    // behind a pointer.
    return *_layers.back().System;
}

Engine::ParticleSystem& EffectParticles::System()
{
    // The first layer is made on demand, so callers get a system even from an effect that was
    // given none.
    if (_layers.empty())
        AddLayer({}, {});
    return *_layers.front().System;
}

void EffectParticles::Play()
{
    for (auto& layer : _layers)
        layer.System->Play();
}

void EffectParticles::StopAndClear()
{
    for (auto& layer : _layers)
        layer.System->Stop(true, true);
}

bool EffectParticles::IsAlive() const
{
    for (const auto& layer : _layers)
        if (layer.System->IsAlive())
            return true;
    return false;
}

void EffectParticles::OnEnable()
{
    if (!PlayOnEnable)
        return;
    StopAndClear();
    Play();
}

void EffectParticles::Update(float dt)
{
    for (auto& layer : _layers)
        layer.System->Update(dt);
    // An effect without layers counts as done at its first update.
    if (DeactivateWhenDone && !IsAlive())
        Object().SetActive(false);
}

namespace
{

// Quads through the whole transform, unlike the system's own drawing, so that a turned or mirrored effect
// turns or mirrors its pictures too; the canvas groups' alpha applies.
void AppendLayer(const Engine::UiDrawContext& context, const Engine::ParticleSystem& system,
                 const Engine::Sprite& sprite)
{
    // A layer without its picture draws nothing rather than flashing bare squares.
    if (!sprite.IsValid() || sprite.TextureSize.X <= 0 || sprite.TextureSize.Y <= 0)
        return;
    const Engine::TextureId texture = sprite.Texture;
    // The region is divided by the texture size to give coordinates from 0 to 1: X 64 and W 32 on
    // a texture 256 wide span 0.25 to 0.375.
    const Engine::Vec2 uvMin{sprite.Region.X / sprite.TextureSize.X, sprite.Region.Y / sprite.TextureSize.Y};
    const Engine::Vec2 uvMax{(sprite.Region.X + sprite.Region.W) / sprite.TextureSize.X,
                             (sprite.Region.Y + sprite.Region.H) / sprite.TextureSize.Y};
    const Engine::Matrix2D& m = context.World;
    for (const Engine::Particle& p : system.Particles())
    {
        const float half = p.Size * 0.5f;
        const Engine::Vec2 corners[4] = {m.Apply({p.Position.X - half, p.Position.Y - half}),
                                         m.Apply({p.Position.X + half, p.Position.Y - half}),
                                         m.Apply({p.Position.X + half, p.Position.Y + half}),
                                         m.Apply({p.Position.X - half, p.Position.Y + half})};
        Engine::Color color = p.CurrentColor;
        color.A *= context.Alpha;
        context.List.AddQuad(texture, corners, uvMin, uvMax, color, context.Clip);
    }
    // Child systems are drawn after their parent's particles and share the layer's sprite.
    for (const auto& child : system.Children())
        AppendLayer(context, *child, sprite);
}

} // namespace

void EffectParticles::Draw(const Engine::UiDrawContext& context)
{
    for (const auto& layer : _layers)
        AppendLayer(context, *layer.System, layer.Sprite);
}

} // namespace Cindervault::GameLogic::Effects
