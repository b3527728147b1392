#pragma once

#include <string>

namespace Cindervault::UI
{

// What a window asks of the device beyond the game: open an address in the browser, leave the game.
class IPlatformActions
{
public:
    virtual ~IPlatformActions() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
};

} // namespace Cindervault::UI
