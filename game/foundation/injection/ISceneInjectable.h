#pragma once

namespace Engine
{
class Container;
}

namespace Cindervault::Installers
{

// A scene component that takes dependencies. Components are reached through their base class when a scene
// or a freshly built template is injected, so the hook has to be virtual.
class ISceneInjectable
{
public:
    virtual ~ISceneInjectable() = default;
    virtual void Inject(Engine::Container& container) = 0;
};

} // namespace Cindervault::Installers
