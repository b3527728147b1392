#pragma once

#include "game/composition/installers/SignalDeclaration.h"

#include <span>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Installers
{

// Puts the one signal bus into the container and declares the game's signals on it. The tutorial signals
// are the tutorial installer's.
class SignalInstaller
{
public:
    static void InstallBindings(Engine::Container& container);

    // Every game signal, in declaration order.
    static std::span<const SignalDeclaration> Declarations();

    static void DeclareSignals(Engine::SignalBus& bus);
};

} // namespace Cindervault::Installers
