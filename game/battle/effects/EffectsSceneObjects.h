#pragma once

namespace Engine
{
class GameObject;
}

namespace Cindervault::GameLogic::Effects
{

class EffectsManager;

// The layer every effect and flying icon draws on, with the effects manager and its pool of icons.
struct EffectsSceneObjects
{
    EffectsManager* Manager = nullptr;

    // Builds the layer under parent, stretched over it, right before `before` (last when null).
    static EffectsSceneObjects Build(Engine::GameObject& parent, const Engine::GameObject* before);
    // One flying resource icon, as the pool makes them.
    static Engine::GameObject& BuildFlyingParticle(Engine::GameObject& parent);
};

} // namespace Cindervault::GameLogic::Effects
