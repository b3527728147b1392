#pragma once

#include <string>

namespace Engine
{
class IUrlOpener;
}

namespace Cindervault::UI
{

// The game's one way out to a browser or mail program: every address passes the link rules before it
// reaches the device's opener, and a refused one is logged, never opened.
class LinkOpener
{
public:
    explicit LinkOpener(Engine::IUrlOpener& opener) : _opener(&opener) {}

    // True when the address was handed to the device and it took it.
    bool Open(const std::string& url) const;

private:
    Engine::IUrlOpener* _opener;
};

} // namespace Cindervault::UI
