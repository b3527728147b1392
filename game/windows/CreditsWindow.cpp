#include "game/windows/CreditsWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "game/ui/ClickBinding.h"

#include <cctype>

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

bool CreditsWindow::IsOpenableAddress(const std::string& url)
{
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme))
            return url.find_first_of("\r\n") == std::string::npos;
    return false;
}

std::string CreditsWindow::EscapeDataString(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
        {
            escaped += static_cast<char>(c);
            continue;
        }
        escaped += '%';
        escaped += Hex[c >> 4];
        escaped += Hex[c & 0xF];
    }
    return escaped;
}

void CreditsWindow::OpenUrl(const UrlOpener& opener, const std::string& url)
{
    if (!IsOpenableAddress(url))
    {
        Engine::Log::Error("[OpenUrl] \"{}\" is not a web or mail address and is not opened", url);
        return;
    }
    if (opener)
        opener(url);
    else
        Engine::Log::Warning("[OpenUrl] No link opener is set; \"{}\" is not opened", url);
}

std::string CreditsWindow::MailAddress() const
{
    // A mailbox from the settings must not smuggle its own query or headers into the address.
    const std::string mailbox = _supportMail.substr(0, _supportMail.find_first_of("?&\r\n"));
    return "mailto:" + mailbox + "?subject=" + EscapeDataString(MailSubject);
}

void CreditsWindow::OnMailClick()
{
    OpenUrl(_urlOpener, MailAddress());
}

} // namespace Cindervault::UI
