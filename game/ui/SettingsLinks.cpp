/*
 * Reads the outside links from a JSON text resource into a plain struct. Load fetches the resource
 * and hands it to Parse, which checks the entries one by one. A missing or rejected entry leaves
 * its field empty and does not affect the others.
 */
#include "game/ui/SettingsLinks.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "game/ui/LinkRules.h"

#include <nlohmann/json.hpp>

namespace Cindervault::UI
{

SettingsLinks SettingsLinks::Parse(std::string_view json, const std::string& sourceName)
{
    SettingsLinks links;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so ends in the branch below.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
    {
        Engine::Log::Error("[SettingsLinks] {} is not a JSON object; no outside link is opened", sourceName);
        return links;
    }
    // Writes to the target only after every check has passed. A missing key is a warning, while a
    // wrong type or a bad address is an error.
    auto read = [&](const char* key, std::string& target, bool isMail)
    {
        const auto it = document.find(key);
        if (it == document.end())
        {
            Engine::Log::Warning("[SettingsLinks] {}: \"{}\" is missing", sourceName, key);
            return;
        }
        if (!it->is_string())
        {
            Engine::Log::Error("[SettingsLinks] {}: \"{}\" is not a text", sourceName, key);
            return;
        }
        const std::string value = it->get<std::string>();
        const bool isValid = isMail ? LinkRules::IsPlainMailbox(value) : LinkRules::IsWebAddress(value);
        if (!isValid)
        {
            Engine::Log::Error("[SettingsLinks] {}: \"{}\" = \"{}\" is not a valid address and is ignored",
                               sourceName, key, value);
            return;
        }
        target = value;
    };
    read("AppUrl", links.AppUrl, false);
    read("OtherGamesUrl", links.OtherGamesUrl, false);
    read("DiscordUrl", links.DiscordUrl, false);
    read("InstagramUrl", links.InstagramUrl, false);
    read("PrivacyPolicyUrl", links.PrivacyPolicyUrl, false);
    read("FundraisingUrl", links.FundraisingUrl, false);
    read("LocalizationHelpUrl", links.LocalizationHelpUrl, false);
    // The one entry checked as a mailbox instead of a web address.
    read("SupportMail", links.SupportMail, true);
    return links;
}

SettingsLinks SettingsLinks::Load()
{
    const std::string name(ResourceName);
    if (!Engine::TextResources::Exists(name))
    {
        Engine::Log::Warning("[SettingsLinks] {} is missing; no outside link is opened", name);
        return {};
    }
    // The suffix is only for the log lines; the resource itself is looked up without it.
    return Parse(Engine::TextResources::Load(name), name + ".json");
}

} // namespace Cindervault::UI
