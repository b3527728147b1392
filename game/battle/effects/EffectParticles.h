#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Cindervault::GameLogic::Effects
{

// A particle burst drawn in the interface, in layers of one picture each (drawn in order). The systems
// simulate in the object's local space (canvas units) and play whenever the object becomes active. With
// DeactivateWhenDone the object switches itself off once every particle has died, which is how a burst
// frees its effect instance.
class EffectParticles : public Engine::Graphic
{
public:
    EffectParticles() { SetRaycastTarget(false); }
    EffectParticles(Engine::ParticleSettings settings, Engine::Sprite sprite) : EffectParticles()
    {
        AddLayer(std::move(settings), sprite);
    }

    Engine::ParticleSystem& AddLayer(Engine::ParticleSettings settings, Engine::Sprite sprite);
    // The first layer's system (an empty one is made when there is none).
    Engine::ParticleSystem& System();
    size_t LayerCount() const { return _layers.size(); }

    void Play();
    void StopAndClear();
    bool IsAlive() const;

    bool DeactivateWhenDone = false;
    bool PlayOnEnable = true;

    void Draw(const Engine::UiDrawContext& context) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct Layer
    {
        std::unique_ptr<Engine::ParticleSystem> System;
        Engine::Sprite Sprite;
    };
    std::vector<Layer> _layers;
};

} // namespace Cindervault::GameLogic::Effects
