/*
 * Connects the window's two buttons to their handlers, reports its opening to analytics and passes
 * the consents on when OK is pressed. Inject must run before Show or a click, since the service
 * pointers start null and are used unchecked.
 */
#include "game/windows/PrivacyPolicyWindow.h"

#include "engine/di/Container.h"
#include "engine/services/IAdService.h"
#include "engine/services/IAnalyticsService.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/IPlatformActions.h"

namespace Cindervault::UI
{

void PrivacyPolicyWindow::SetParts(Parts parts)
{
    // Stored first, because the bindings below read the buttons from the member.
    _parts = std::move(parts);
    BindClick(_parts.BtnPrivacyPolicy.Get(), *this, &PrivacyPolicyWindow::OnPrivacyPolicyClick);
    BindClick(_parts.BtnOk.Get(), *this, &PrivacyPolicyWindow::OnOkClick);
}

void PrivacyPolicyWindow::Inject(Engine::Container& container)
{
    _ads = &container.Resolve<Engine::IAdService>();
    _analytics = &container.Resolve<Engine::IAnalyticsService>();
    _analyticsModule = &container.Resolve<Utils::Modules::AnalyticsModule>();
    _platform = &container.Resolve<IPlatformActions>();
}

Engine::Task<void> PrivacyPolicyWindow::Show(UIWindowArgsPtr args)
{
    // Logged before the base class starts showing the window, so the event does not depend on that
    // finishing.
    _analyticsModule->LogEvent(Utils::Modules::AnalyticsEvent::WindowOpened, AnalyticsName);
    co_await UIWindow::Show(std::move(args));
}

void PrivacyPolicyWindow::OnPrivacyPolicyClick()
{
    _platform->OpenUrl(_privacyPolicyUrl);
}

void PrivacyPolicyWindow::OnOkClick()
{
    _ads->SetConsent(true);
    _ads->SetMetaData(ChildDirectedKey, "false");
    _analytics->SetConsent({true, true, true, true});
    // A click handler cannot await, so the hide task is left to run by itself, after the consents
    // are set.
    Engine::Forget(Hide());
}

} // namespace Cindervault::UI
