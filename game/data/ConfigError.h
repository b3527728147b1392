#pragma once

#include <stdexcept>
#include <string>

namespace Cindervault::Storages
{

// A configuration table that cannot be read, or a lookup on a table that was never loaded. It ends the
// flow that loads or asks, as a broken table must not be half-trusted.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Cindervault::Storages
