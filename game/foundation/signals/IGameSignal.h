#pragma once

namespace Cindervault::GameEvents
{

// Marker of every game signal. A handler that takes `const IGameSignal&` can be subscribed to several signal
// kinds at once; the virtual destructor lets it tell them apart with dynamic_cast.
class IGameSignal
{
public:
    virtual ~IGameSignal() = default;

protected:
    IGameSignal() = default;
    IGameSignal(const IGameSignal&) = default;
    IGameSignal& operator=(const IGameSignal&) = default;
};

} // namespace Cindervault::GameEvents
