/*
 * Shows a notice with community links, logs each opening and opens a link through the platform
 * service. The links and the parts come from the template, the services from Inject, which has to
 * run before Show or a link press because neither tests its pointer.
 */
#include "game/windows/CongratulationsWindow.h"

#include "engine/di/Container.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/IPlatformActions.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void CongratulationsWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // The handler reads the service and the address when pressed, so both may be set after the
    // binding.
    BindClick(_parts.BtnDiscord.Get(), *this,
              [](CongratulationsWindow& window) { window._platform->OpenUrl(window._discordUrl); });
    BindClick(_parts.BtnInstagram.Get(), *this,
              [](CongratulationsWindow& window) { window._platform->OpenUrl(window._instagramUrl); });
    // The desktop and the tests have no share sheet: the press is taken and nothing happens.
    BindClick(_parts.BtnShare.Get(), *this, [](CongratulationsWindow&) {});
    BindClick(_parts.BtnBack.Get(), *this, &CongratulationsWindow::OnBackClick);
}

void CongratulationsWindow::SetLinks(std::string discordUrl, std::string instagramUrl)
{
    _discordUrl = std::move(discordUrl);
    _instagramUrl = std::move(instagramUrl);
}

void CongratulationsWindow::Inject(Engine::Container& container)
{
    _analyticsModule = &container.Resolve<Utils::Modules::AnalyticsModule>();
    _platform = &container.Resolve<IPlatformActions>();
    // Optional, unlike the two services above: without a manager the back button hides the window
    // directly.
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> CongratulationsWindow::Show(UIWindowArgsPtr args)
{
    // Logged before the wait, so an opening counts even if the animation is cut short.
    _analyticsModule->LogEvent(Utils::Modules::AnalyticsEvent::WindowOpened, AnalyticsName);
    co_await UIWindow::Show(std::move(args));
}

void CongratulationsWindow::OnBackClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::CongratulationsWindow));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
