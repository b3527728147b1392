#pragma once

#include <stdexcept>

namespace Engine
{

// Thrown into a flow whose wait was cancelled through its CancellationToken. Forget treats it as
// a normal way for a flow to end and does not report it as an error.
class OperationCanceled : public std::runtime_error
{
public:
    OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

} // namespace Engine
