/*
 * Demangles through the C++ ABI into a malloc'd buffer that unique_ptr frees, falling back to the
 * raw name on failure.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !text)
        return type.name();
    return text.get();
}

} // namespace Engine
