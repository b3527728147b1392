#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

// Resolving a type nobody bound.
class MissingBindingError : public std::runtime_error
{
public:
    explicit MissingBindingError(const std::string& typeName)
        : std::runtime_error("No binding for " + typeName + " in the container"), _typeName(typeName)
    {
    }
    const std::string& TypeName() const { return _typeName; }

private:
    std::string _typeName;
};

// Binding a type twice, or a constructor that needs (through its factory) the object being constructed.
class BindingError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace Engine
