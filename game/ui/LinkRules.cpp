/*
 * Decides by plain text checks which addresses may be opened, and builds mail addresses whose
 * subject is escaped byte by byte.
 */
#include "game/ui/LinkRules.h"

#include <cctype>

namespace Cindervault::UI
{

namespace
{

bool HasSchemeAndMore(std::string_view url, std::string_view scheme)
{
    return url.substr(0, scheme.size()) == scheme && url.size() > scheme.size() &&
           url.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

bool LinkRules::IsWebAddress(std::string_view url)
{
    return HasSchemeAndMore(url, "https://") || HasSchemeAndMore(url, "http://");
}

bool LinkRules::IsOpenableAddress(std::string_view url)
{
    return IsWebAddress(url) || HasSchemeAndMore(url, "mailto:");
}

bool LinkRules::IsPlainMailbox(std::string_view mail)
{
    const auto at = mail.find('@');
    // Both sides of the first "@" need at least one character, so "@b" and "a@" fail while "a@b"
    // passes.
    return at != std::string_view::npos && at > 0 && at + 1 < mail.size() &&
           mail.find_first_of("?&:/\\ \r\n\t%") == std::string_view::npos;
}

std::string LinkRules::EscapeDataString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char raw : text)
    {
        // Made unsigned because isalnum is undefined for negative values and the shift below must
        // give an index from 0 to 15. The byte 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(raw);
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

std::string LinkRules::MailAddress(std::string_view mailbox, std::string_view subject)
{
    // When no such character is found, the search gives npos and substr keeps the whole mailbox.
    const std::string_view plain = mailbox.substr(0, mailbox.find_first_of("?&\r\n"));
    return "mailto:" + std::string(plain) + "?subject=" + EscapeDataString(subject);
}

} // namespace Cindervault::UI
