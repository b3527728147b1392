#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace Cindervault::Utils
{

class MissingArgumentError : public std::invalid_argument
{
public:
    MissingArgumentError(const char* argument, const char* message)
        : std::invalid_argument(std::string(message) + " (argument: " + argument + ")"), _argument(argument)
    {
    }
    const std::string& Argument() const { return _argument; }

private:
    std::string _argument;
};

class ComponentExtensions
{
public:
    // Sets the active state of the component's object and hands the component back, for chaining. A Ref
    // also catches a component destroyed since it was taken.
    template <typename T> static T& SetActive(const Engine::Ref<T>& component, bool isActive)
    {
        return SetActive(component.Get(), isActive);
    }

    template <typename T> static T& SetActive(T* component, bool isActive)
    {
        if (component == nullptr)
            throw MissingArgumentError("component", "You're trying to work with null-oject.");
        component->Object().SetActive(isActive);
        return *component;
    }
};

} // namespace Cindervault::Utils
