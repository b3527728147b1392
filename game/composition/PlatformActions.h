#pragma once

#include "engine/app/Application.h"
#include "game/ui/IPlatformActions.h"
#include "game/windows/CreditsWindow.h"

namespace Cindervault::Composition
{

// Leaving the game ends the frame loop. This desktop build has no browser hand-off yet, so an address is
// checked and logged rather than opened.
class PlatformActions final : public UI::IPlatformActions
{
public:
    explicit PlatformActions(Engine::Application& app) : _app(app) {}

    void OpenUrl(const std::string& url) override { UI::CreditsWindow::OpenUrl({}, url); }
    void Quit() override { _app.RequestQuit(); }

private:
    Engine::Application& _app;
};

} // namespace Cindervault::Composition
