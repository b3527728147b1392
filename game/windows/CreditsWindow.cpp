/*
 * Offers a mail button and a close button over the credits text. The mail link is put together at
 * each press from the stored mailbox and the fixed subject, so SetSupportMail may come after
 * SetParts.
 */
#include "game/windows/CreditsWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/LinkRules.h"

namespace Cindervault::UI
{

void CreditsWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnMail.Get(), *this, &CreditsWindow::OnMailClick);
    BindClick(_parts.BtnClose.Get(), *this, &CreditsWindow::OnCloseClick);
}

void CreditsWindow::OnCloseClick()
{
    Engine::Forget(Hide());
}

void CreditsWindow::Inject(Engine::Container& container)
{
    _linkOpener = &container.Resolve<LinkOpener>();
}

std::string CreditsWindow::MailAddress() const
{
    return LinkRules::MailAddress(_supportMail, MailSubject);
}

void CreditsWindow::OnMailClick()
{
    // Before Inject has run there is no opener, and the press does nothing.
    if (_linkOpener)
        _linkOpener->Open(MailAddress());
}

} // namespace Cindervault::UI
