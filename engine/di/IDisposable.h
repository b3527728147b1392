#pragma once

namespace Engine
{

// A service bound with its interfaces whose Dispose the container calls once when the scene ends.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
