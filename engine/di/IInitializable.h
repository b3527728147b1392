#pragma once

namespace Engine
{

// A service bound with its interfaces whose Initialize the container calls once, after every queued object
// has had its dependencies filled, in binding order.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine
