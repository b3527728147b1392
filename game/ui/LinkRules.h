#pragma once

#include <string>
#include <string_view>

namespace Cindervault::UI
{

// The one rule every outside address passes before it leaves the game: only web pages and mail to write
// are opened, so that a link from scene data or a damaged settings file can never start a program or open a
// file on the device.
class LinkRules
{
public:
    // "https://…", "http://…" or "mailto:…" with something after the scheme and no line break.
    static bool IsOpenableAddress(std::string_view url);
    // A web page only ("https://…" or "http://…"), for links that must not start a mail.
    static bool IsWebAddress(std::string_view url);
    // "name@host" with nothing that could add a query, headers or a second address.
    static bool IsPlainMailbox(std::string_view mail);
    // Every byte but the unreserved ones is percent-escaped, so a space reads "%20" and never "+".
    static std::string EscapeDataString(std::string_view text);
    // "mailto:" + the mailbox + "?subject=" + the escaped subject. Whatever follows a "?" or "&" in the
    // mailbox is cut off, so it cannot smuggle its own query into the address.
    static std::string MailAddress(std::string_view mailbox, std::string_view subject);
};

} // namespace Cindervault::UI
