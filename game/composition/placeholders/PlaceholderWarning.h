#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace Cindervault::Composition
{

// Stands in for a class of a subsystem not built yet; the later subsystem replaces its binding. Says so
// once, on first use, so a missing piece shows in the log without flooding it.
class PlaceholderWarning
{
public:
    explicit PlaceholderWarning(std::string_view service) : _service(service) {}

    void Warn()
    {
        if (_hasWarned)
            return;
        _hasWarned = true;
        Engine::Log::Warning("{} is not built yet: the call does nothing", _service);
    }

private:
    std::string_view _service;
    bool _hasWarned = false;
};

} // namespace Cindervault::Composition
