#pragma once

#include <string>

namespace Cindervault::Utils::Modules
{

// The overlay's floating message banner, as the service modules see it (the overlay implements it).
class IFloatingMessageService
{
public:
    virtual ~IFloatingMessageService() = default;
    // Shows the text as given; returns at once.
    virtual void ShowFloatingMessage(const std::string& message) = 0;
};

} // namespace Cindervault::Utils::Modules
