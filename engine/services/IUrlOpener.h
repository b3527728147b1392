#pragma once

#include <string>

namespace Engine
{

// Hands an outside address (a web page, a mail to write) to the device's own program for it.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // False when the device refused or had nothing to open it with.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
