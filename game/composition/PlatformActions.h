#pragma once

#include "engine/app/Application.h"
#include "game/ui/IPlatformActions.h"
#include "game/ui/LinkOpener.h"

namespace Cindervault::Composition
{

// Leaving the game ends the frame loop; an address goes out through the game's link opener and its rules.
class PlatformActions final : public UI::IPlatformActions
{
public:
    PlatformActions(Engine::Application& app, const UI::LinkOpener& links) : _app(app), _links(links) {}

    void OpenUrl(const std::string& url) override { _links.Open(url); }
    void Quit() override { _app.RequestQuit(); }

private:
    Engine::Application& _app;
    const UI::LinkOpener& _links;
};

} // namespace Cindervault::Composition
