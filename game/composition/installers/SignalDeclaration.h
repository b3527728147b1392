#pragma once

#include "engine/signals/SignalBus.h"

#include <string_view>

namespace Cindervault::Installers
{

// One signal type as an installer declares it; kept as data so the order and the subscriber rule can be
// read back without firing anything.
struct SignalDeclaration
{
    std::string_view Name;
    bool OptionalSubscriber = false;
    void (*Declare)(Engine::SignalBus& bus) = nullptr;

    template <typename T> static constexpr SignalDeclaration Required()
    {
        return {T::Name, false, [](Engine::SignalBus& bus) { bus.DeclareSignal<T>(); }};
    }

    template <typename T> static constexpr SignalDeclaration Optional()
    {
        return {T::Name, true, [](Engine::SignalBus& bus) { bus.DeclareSignal<T>().OptionalSubscriber(); }};
    }
};

} // namespace Cindervault::Installers
