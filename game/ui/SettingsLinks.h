#pragma once

#include <string>
#include <string_view>

namespace Cindervault::UI
{

// The outside addresses the settings, language and credits windows open (assets/scene/links.json). A
// value that is not a web address (or, for the mailbox, not a plain mailbox) is dropped with a log line,
// so a damaged file can never make the game open anything else.
struct SettingsLinks
{
    static constexpr std::string_view ResourceName = "scene/links";

    std::string AppUrl;
    std::string OtherGamesUrl;
    std::string DiscordUrl;
    std::string InstagramUrl;
    std::string PrivacyPolicyUrl;
    std::string FundraisingUrl;
    std::string LocalizationHelpUrl;
    std::string SupportMail;

    static SettingsLinks Parse(std::string_view json, const std::string& sourceName);
    static SettingsLinks Load();
};

} // namespace Cindervault::UI
