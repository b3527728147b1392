#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

// Readable name of a type for log lines and error messages ("Engine::Container", not "N6Engine9ContainerE").
std::string DemangledName(const std::type_info& type);

template <typename T> std::string TypeName()
{
    return DemangledName(typeid(T));
}

} // namespace Engine
